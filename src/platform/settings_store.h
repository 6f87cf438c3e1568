// The persistent key-value store for the player's choices. Secrets belong in ProtectedStorage.
#pragma once

#include "engine/singleton.h"

#include <QJsonObject>

class SettingsStore : public Singleton<SettingsStore> {
public:
    // A missing or corrupt file starts empty.
    SettingsStore();
    ~SettingsStore() { save(); }

    bool hasKey(const QString& key) const { return m_values.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const { return m_values[key].toString(fallback); }
    qint64 integer(const QString& key, qint64 fallback = 0) const { return m_values[key].toInteger(fallback); }

    void setText(const QString& key, const QString& value) { m_values[key] = value; }
    void setInteger(const QString& key, qint64 value) { m_values[key] = value; }
    void deleteKey(const QString& key) { m_values.remove(key); }

    // Writes the store if it has changed.
    void save();

private:
    QString m_path;
    QJsonObject m_values;
    QJsonObject m_saved;
};
