/*
 * Reads and writes whole files, and keeps one atomic count of resource changes.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QSaveFile>

#include <atomic>

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile fills a temporary file that replaces the target only on commit(), so a short write
    // leaves the old contents in place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

namespace {

std::atomic<int> changesOfResources = 0;

} // namespace

int resourcesVersion()
{
    return changesOfResources;
}

void noteResourcesChanged()
{
    ++changesOfResources;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
