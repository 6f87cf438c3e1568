#include "engine/art_provider.h"

#include "engine/stage.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QQmlEngine>
#include <QRawFont>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QThreadPool>

#include <atomic>

namespace {

const QString emojiPrefix = QStringLiteral("emoji/");

QImage blank(QSize pixels)
{
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage fitted(const QImage& image, QSize pixels)
{
    return image.isNull() ? image : image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString fileOf(const QString& art)
{
    if (art.contains(u".."))
        return {};
    for (const char* ending : {".svg", ".png", ".jpg", ""}) {
        if (const QString path = ":/bundles/" + art + ending; QFileInfo(path).isFile())
            return path;
    }
    return {};
}

const QString emojiFamily = QStringLiteral("Noto Color Emoji");

QImage drawEmoji(const QString& character, QSize pixels)
{
    // The font holds bitmaps of this one size; scaling the finished picture is smoother than scaling the font.
    constexpr int fontSize = 109;
    constexpr int cell = 136;
    QImage image = blank({cell, cell});
    QPainter painter(&image);
    QFont font(emojiFamily);
    font.setPixelSize(fontSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, character);
    painter.end();
    return fitted(image, pixels);
}

QString& emojiCache()
{
    static QString folder;
    return folder;
}

QMutex& emojiCacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// The font decodes an emoji's bitmap twice over, to measure it and to draw it, so an emoji once drawn at a size is
// kept in the cache folder, under a folder of the font's revision, and read back at the next start. Empty where there
// is no cache folder.
QString emojiFolder()
{
    QString cache;
    {
        const QMutexLocker lock(&emojiCacheMutex());
        cache = emojiCache();
    }
    // The font's revision and checksum, which change with any new edition of it.
    static const QString revision = [] {
        const QByteArray head = QRawFont::fromFont(QFont(emojiFamily)).fontTable("head");
        constexpr int revisionAt = 4;
        constexpr int revisionBytes = 8;
        if (head.size() < revisionAt + revisionBytes)
            return QString();
        return QString::fromLatin1(head.mid(revisionAt, revisionBytes).toHex());
    }();
    if (cache.isEmpty() || revision.isEmpty())
        return QString();
    return cache + u'/' + revision;
}

// Writing a file waits for the disk, which took several milliseconds an emoji while others wrote: on the drawing path
// that held up each first frame that showed emoji not yet kept. So another thread writes them while the drawing goes
// on.
QImage cachedEmoji(const QString& character, QSize pixels, QThreadPool& keeper)
{
    const QString folder = emojiFolder();
    if (folder.isEmpty())
        return drawEmoji(character, pixels);
    const QString file = QString("%1/%2_%3x%4.png")
                             .arg(folder, QString::fromLatin1(character.toUtf8().toHex()))
                             .arg(pixels.width())
                             .arg(pixels.height());
    if (QImage kept(file); !kept.isNull())
        return kept.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage image = drawEmoji(character, pixels);
    if (image.isNull())
        return image;
    // A picture that cannot be kept is drawn again next time.
    keeper.start([image, folder, file] {
        QSaveFile saved(file);
        if (QDir().mkpath(folder) && saved.open(QIODevice::WriteOnly) && image.save(&saved, "PNG"))
            saved.commit();
    });
    return image;
}

QImage drawSvg(const QString& file, QSize pixels)
{
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    QImage image = blank(svg.defaultSize().scaled(pixels, Qt::KeepAspectRatio));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// A picture that covers all of its pixels goes without its alpha channel, so that the window draws nothing under it.
void dropAlphaWhereOpaque(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return;
    }
    image.convertTo(QImage::Format_RGB32);
}

void makeGrey(QImage& image)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

// What follows the provider's id in a picture's address. The name goes as hexadecimal so that no character of it means
// anything in a URL.
QString requestOf(const QString& art, QSize pixels, bool grey)
{
    return QString("%1/%2/%3/%4")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(int(grey))
        .arg(QString::fromLatin1(art.toUtf8().toHex()));
}

// Built-in art never changes while the program runs, unlike a bundle's.
bool isKept(const QString& art, QSize pixels)
{
    constexpr int leastKeptArea = 256 * 256;
    return art.startsWith(u"builtin/") && pixels.width() * pixels.height() >= leastKeptArea;
}

struct UrlKey {
    QString art;
    QSize pixels;
    bool grey = false;
    bool operator==(const UrlKey&) const = default;
};

size_t qHash(const UrlKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.art, key.pixels.width(), key.pixels.height(), key.grey);
}

} // namespace

ArtProvider* ArtProvider::current()
{
    Stage* stage = Stage::existing();
    return stage ? static_cast<ArtProvider*>(stage->qml().imageProvider(id)) : nullptr;
}

QUrl ArtProvider::urlOf(const QString& art, QSize pixels, bool grey)
{
    // A reel asks for the same few symbols at each spin; formatting and parsing the address anew each time costs more
    // than the rest of changing the picture. Each thread keeps its own, and forgets them all once there are many.
    thread_local QHash<UrlKey, QUrl> made;
    constexpr qsizetype mostKept = 4096;
    const UrlKey key{art, pixels, grey};
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    if (made.size() >= mostKept)
        made.clear();
    const QUrl url("image://" + id + u'/' + requestOf(art, pixels, grey));
    made.insert(key, url);
    return url;
}

bool ArtProvider::exists(const QString& art)
{
    return art.startsWith(emojiPrefix) || !fileOf(art).isEmpty();
}

ArtProvider::ArtProvider() : QQuickImageProvider(Image) {}

ArtProvider::~ArtProvider()
{
    finishKeeping();
}

void ArtProvider::finishKeeping()
{
    m_ahead.worker().waitForDone();
}

void ArtProvider::keepEmojiIn(const QString& folder)
{
    const QMutexLocker lock(&emojiCacheMutex());
    emojiCache() = folder;
}

QString ArtProvider::hold(const QImage& image)
{
    // Never used twice, because Qt caches pictures by their URL.
    static std::atomic<quint64> serial;
    const QString art = "held/" + QString::number(++serial);
    const QMutexLocker lock(&m_mutex);
    m_held.insert(art, image);
    return art;
}

void ArtProvider::release(const QString& art)
{
    const QMutexLocker lock(&m_mutex);
    m_held.remove(art);
}

void ArtProvider::shrinkHeld(const QString& art, QSize pixels)
{
    const QMutexLocker lock(&m_mutex);
    if (const auto held = m_held.find(art); held != m_held.end() && !pixels.isEmpty() &&
                                            (held->width() > pixels.width() || held->height() > pixels.height()))
        *held = fitted(*held, pixels);
}

QSize ArtProvider::heldSize(const QString& art)
{
    const QMutexLocker lock(&m_mutex);
    return m_held.value(art).size();
}

QImage ArtProvider::requestImage(const QString& request, QSize* size, const QSize&)
{
    const QStringList fields = request.split(u'/');
    const QSize pixels = QSize(fields.value(0).toInt(), fields.value(1).toInt()).boundedTo({4096, 4096});
    const QString art = QString::fromUtf8(QByteArray::fromHex(fields.value(3).toLatin1()));

    const bool kept = isKept(art, pixels);
    if (const QMutexLocker lock(&m_mutex); const QImage* image = kept ? m_drawn.object(request) : nullptr) {
        *size = image->size();
        return *image;
    }
    const std::shared_future<QImage> drawing = m_ahead.take(request);

    QImage image = drawing.valid() ? drawing.get() : drawFor(art, pixels, fields.value(2) == u"1");
    *size = image.size();
    if (const QMutexLocker lock(&m_mutex); kept)
        m_drawn.insert(request, new QImage(image), int(image.sizeInBytes() / 1024));
    return image;
}

void ArtProvider::drawAhead(const QString& art, QSize pixels, bool grey)
{
    // A bundle's art could be unmounted while a thread draws it.
    if (pixels.isEmpty() || !(art.startsWith(u"builtin/") || art.startsWith(emojiPrefix)))
        return;
    const QString request = requestOf(art, pixels, grey);
    if (const QMutexLocker lock(&m_mutex); m_drawn.contains(request))
        return;
    m_ahead.start(request, [this, art, pixels, grey] { return drawFor(art, pixels, grey); });
}

void ArtProvider::forgetDrawnAhead()
{
    m_ahead.forget();
}

QImage ArtProvider::drawFor(const QString& art, QSize pixels, bool grey)
{
    QImage image = draw(art, pixels);
    if (image.isNull()) {
        qWarning("There is no picture named \"%s\"", qPrintable(art));
        image = blank({1, 1});
    }
    if (grey)
        makeGrey(image);
    dropAlphaWhereOpaque(image);
    return image;
}

QImage ArtProvider::draw(const QString& art, QSize pixels)
{
    if (const QMutexLocker lock(&m_mutex); m_held.contains(art))
        return fitted(m_held[art], pixels);
    if (art.startsWith(emojiPrefix))
        return cachedEmoji(art.mid(emojiPrefix.size()), pixels, m_ahead.worker());
    const QString file = fileOf(art);
    return file.endsWith(u".svg") ? drawSvg(file, pixels) : fitted(QImage(file), pixels);
}
