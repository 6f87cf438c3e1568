// Where credentials are kept. This plain form lasts for the run only; KeychainStorage keeps them beyond it.
#pragma once

#include <QMap>
#include <QString>

class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    // The stored secrets arrive a moment after the start; wait for this before trusting an empty answer.
    virtual bool isLoaded() const { return true; }

    QString read(const QString& key) const { return m_secrets.value(key); }
    void write(const QString& key, const QString& secret)
    {
        m_secrets.insert(key, secret);
        persist();
    }
    // An empty entry stands for the removal, so that a late load cannot bring the secret back.
    void remove(const QString& key) { write(key, {}); }

protected:
    virtual void persist() {}

    QMap<QString, QString> m_secrets;
};
