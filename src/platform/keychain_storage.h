// Protected storage in the desktop's keychain. Where there is none, secrets last for the run only.
#pragma once

#include "platform/protected_storage.h"

#include <QObject>

class KeychainStorage : public QObject, public ProtectedStorage {
public:
    // Each profile, such as a data folder, has a keychain entry of its own.
    explicit KeychainStorage(QString profile);
    // Waits a moment for a write that is under way.
    ~KeychainStorage() override;

    bool isLoaded() const override { return m_loaded; }

private:
    void persist() override;

    QString m_profile;
    bool m_loaded = false;
    bool m_available = false;
    bool m_writing = false;
    bool m_changed = false;
};
