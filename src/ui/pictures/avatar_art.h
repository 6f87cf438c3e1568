// The built-in avatars, and the round form of a picture from outside.
#pragma once

#include <QImage>

namespace AvatarArt {

inline const QString avatar_default = QStringLiteral("builtin/avatars/avatar_default");

// Names such as "avatar_07" stand for built-in pictures and are never fetched.
inline bool isBuiltIn(const QString& address)
{
    return address.startsWith(u"avatar");
}

// An art name for Picture::setSource: the default avatar unless there is one of that name.
QString named(const QString& name);

// The middle of the picture, cut to a disc.
QImage rounded(const QImage& picture);

} // namespace AvatarArt
