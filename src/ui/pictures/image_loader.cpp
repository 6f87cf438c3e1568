/*
 * Both picture routines run fill(), which notes the wanted address on the image, waits for the
 * cache and sets the picture only if that note still stands. They differ in the fallback, and in
 * that HTTPLoadAvatarImage shows the image before the wait. DownloadFile goes straight to Http and
 * ends in one of its two callbacks.
 */
#include "ui/pictures/image_loader.h"

#include "core/log_manager.h"
#include "platform/http.h"
#include "ui/pictures/avatar_art.h"
#include "ui/pictures/picture_cache.h"

namespace ImageLoader {
namespace {

// A dynamic property on the picture itself, so that separate routines filling the same picture can
// see each other's requests.
constexpr auto wantedAddress = "wantedAddress";

// Without a fallback, a picture that cannot be had changes nothing.
Routine fill(QPointer<Picture> image, QString url, QString fallback, OwnedCallback<> done)
{
    if (!isAlive(image))
        co_return;
    // Noted before the built-in branch, so that a built-in name also outdates a download that is
    // still under way.
    image->setProperty(wantedAddress, url);
    if (AvatarArt::isBuiltIn(url)) {
        image->setSource(AvatarArt::named(url));
        image->setVisible(true);
        co_return;
    }

    QImage picture;
    if (!url.isEmpty())
        picture = co_await PictureCache::WWWCacheOrDownload(url);
    // Much can change during the wait. If A is asked for and then B, the reply for A finds B noted
    // here and stops without touching the image or calling back.
    if (!isAlive(image) || image->property(wantedAddress).toString() != url || (picture.isNull() && fallback.isEmpty()))
        co_return;
    if (picture.isNull())
        image->setSource(fallback);
    else
        image->setImage(picture);
    image->setVisible(true);
    done();
}

} // namespace

Routine HTTPLoadAvatarImage(QPointer<Picture> image, QString imageUrl, OwnedCallback<> loadImageDone)
{
    if (image)
        image->setVisible(true);
    co_await fill(image, imageUrl, QString(), loadImageDone);
}

Routine HTTPLoadAvatarRawImage(QPointer<Picture> image, QString imageUrl, OwnedCallback<> finishCallback)
{
    // Not a coroutine itself: it hands on the routine of fill(), which has its own copies of the
    // arguments.
    return fill(image, imageUrl, AvatarArt::avatar_default, finishCallback);
}

Routine DownloadFile(QString fileUrl, OwnedCallback<QByteArray> finishCallback, OwnedCallback<> errorCallback)
{
    LogManager::LogNormal("file Url: " + fileUrl);
    if (fileUrl.isEmpty()) {
        errorCallback();
        co_return;
    }
    const HttpResponse response = co_await Http::get(fileUrl);
    if (response.ok()) {
        LogManager::LogNormal("Download  finish file Url: " + fileUrl);
        finishCallback(response.body);
    } else {
        LogManager::LogNormal("Download file error: " + response.error);
        errorCallback();
    }
}

} // namespace ImageLoader
