// Pictures from the web, each downloaded once and read from the device afterwards.
#pragma once

#include "engine/future.h"

#include <QImage>

namespace PictureCache {

// A null picture on any failure. Only http and https addresses are fetched, and only what decodes as a picture is
// kept. The download goes on into the cache even when its caller has gone. Progress is a fraction.
Future<QImage> WWWCacheOrDownload(const QString& url, const OwnedCallback<double>& progress = {});

// Whether the address was cached within the last 300 hours.
bool IsAvailable(const QString& url);

// PNG, JPEG or GIF of a size that a phone can hold; otherwise a null picture.
QImage decode(const QByteArray& bytes);

} // namespace PictureCache
