// The id with which a session is resumed. It is a credential, so it lives in the protected storage.
#pragma once

#include "platform/platform.h"

namespace SessionStore {

inline const QString key = QStringLiteral("sessionId");

// Empty when there is none.
inline QString load()
{
    return platform().secrets->read(key);
}

inline void save(const QString& sessionId)
{
    platform().secrets->write(key, sessionId);
}

inline void clear()
{
    platform().secrets->remove(key);
}

} // namespace SessionStore
