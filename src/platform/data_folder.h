// The app's persistent folder, which holds the settings store and the caches.
#pragma once

#include "engine/singleton.h"

class DataFolder : public Singleton<DataFolder> {
public:
    // Call it before anything is stored.
    void open(const QString& folder) { m_folder = folder; }
    QString path() const { return m_folder; }
    QString filePath(const QString& name) const { return m_folder + u'/' + name; }

private:
    QString m_folder;
};

// The file holds either what it held before or all of the bytes, whenever the process dies. Makes missing folders.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Empty if the file cannot be read.
QByteArray readFile(const QString& path);

// Counts the times that resources were mounted or taken away, so that what was read from them can be read again.
int resourcesVersion();
void noteResourcesChanged();
