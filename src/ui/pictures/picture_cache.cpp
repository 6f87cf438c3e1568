/*
 * A cached file is named by the MD5 of its address, and its presence alone decides whether
 * WWWCacheOrDownload() reads or downloads. The answer is a future either way, already resolved for
 * a cached file and resolved by download() otherwise. Bytes from both sources go through decode(),
 * which limits format and size.
 */
#include "ui/pictures/picture_cache.h"

#include "core/ienumerator_helper.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "platform/data_folder.h"
#include "platform/http.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace PictureCache {
namespace {

// 4 * 1048576 = 4194304 bytes.
constexpr qint64 largestFile = 4 << 20;
constexpr int longestSide = 4096;
// Only IsAvailable() looks at the age; WWWCacheOrDownload() reads an older file all the same.
constexpr std::chrono::hours freshFor{300};

QString pathOf(const QString& url)
{
    return DataFolder::Instance().filePath(StringClass::md5Hex(url));
}

Routine download(QString url, OwnedCallback<double> progress, Future<QImage> result)
{
    // Owner of the progress callback. It lives in this routine's frame, so it is gone when the
    // routine ends.
    QObject whileDownloading;
    const auto report = [progress](qint64 received, qint64 total) {
        // A total that is not positive reports 0 and avoids a division by zero.
        progress(total > 0 ? double(received) / double(total) : 0);
    };
    const HttpOptions options{.maxBytes = largestFile, .onProgress = {&whileDownloading, report}};
    const HttpResponse response = co_await Http::get(url, options);
    const QImage picture = response.ok() ? decode(response.body) : QImage();
    if (!picture.isNull())
        writeFileAtomically(pathOf(url), response.body);
    // Resolved after a failure too, with a null picture, or whoever awaits it would wait without
    // end.
    result.resolve(picture);
}

} // namespace

Future<QImage> WWWCacheOrDownload(const QString& url, const OwnedCallback<double>& progress)
{
    const Future<QImage> result;
    if (const QString path = pathOf(url); QFile::exists(path)) {
        result.resolve(decode(readFile(path)));
        // This call still answers with a null picture, but with the bad file gone the next one
        // downloads afresh.
        if (result.value().isNull())
            QFile::remove(path);
    } else {
        IEnumeratorHelper::Instance().start(download(url, progress, result));
    }
    return result;
}

bool IsAvailable(const QString& url)
{
    const QFileInfo file(pathOf(url));
    return file.exists() && std::chrono::seconds(file.lastModified().secsTo(Clock::Instance().dateTime())) <= freshFor;
}

QImage decode(const QByteArray& bytes)
{
    // Not SVG, which can refer to files on the device.
    for (const char* format : {"png", "jpeg", "gif"}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, format);
        // Keeps the reader to the format named, so that the list above is the whole choice.
        reader.setAutoDetectImageFormat(false);
        // The size is asked for before the pixels are decoded, so a picture of 5000 by 100 is
        // refused without being read.
        if (reader.canRead())
            return std::max(reader.size().width(), reader.size().height()) <= longestSide ? reader.read() : QImage();
    }
    return {};
}

} // namespace PictureCache
