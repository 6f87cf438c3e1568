/*
 * Shows a built-in picture or the default at once, and replaces it when a web address has
 * delivered its own.
 */
#include "ui/pictures/avatar.h"

#include "ui/pictures/picture_cache.h"

void Avatar::setAddress(const QString& address)
{
    // A failed download leaves the default as the source, so setting the same address again gives
    // it another try.
    if (std::exchange(m_address, address) == address && source() != AvatarArt::avatar_default)
        return;
    // Ends the load of the former address, whose picture could otherwise land on the new one.
    m_loading.stopAll();
    setSource(AvatarArt::named(address));
    if (!address.isEmpty() && !AvatarArt::isBuiltIn(address))
        m_loading.start(fetch());
    emit addressChanged();
}

Routine Avatar::fetch()
{
    const QImage picture = co_await PictureCache::WWWCacheOrDownload(m_address);
    if (!picture.isNull())
        setImage(AvatarArt::rounded(picture));
}
