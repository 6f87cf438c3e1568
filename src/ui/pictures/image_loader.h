// Routines that fill a picture from a web address or a built-in avatar name, and a plain download.
//
//     start(ImageLoader::HTTPLoadAvatarImage(banner, event.thumb, {this, &View::onBannerShown}));
//
// The latest request for a picture wins. For a player's round picture, use Avatar.
#pragma once

#include "engine/widgets/picture.h"

namespace ImageLoader {

// Makes the image visible. An empty address or a failure leaves what it showed; only a fetched picture calls back.
Routine HTTPLoadAvatarImage(QPointer<Picture> image, QString imageUrl, OwnedCallback<> loadImageDone = {});

// An empty address or a failure shows the default avatar. At the end it makes the image visible and calls back, except
// for a built-in name.
Routine HTTPLoadAvatarRawImage(QPointer<Picture> image, QString imageUrl, OwnedCallback<> finishCallback = {});

// Not cached.
Routine DownloadFile(QString fileUrl, OwnedCallback<QByteArray> finishCallback, OwnedCallback<> errorCallback = {});

} // namespace ImageLoader
