#include "engine/widgets/plate.h"

#include "engine/stage.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The columns in the middle of a picture, all alike, that stretch to the plate's width.
constexpr int middle = 2;
constexpr int largest = 4096;

QString colourField(const QColor& colour)
{
    return QString::number(colour.rgba(), 16);
}

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

Plate::Look Plate::lookOf(QSize pixels, double radius, double lineWidth, int lift)
{
    Look look;
    look.height = pixels.height();
    look.lift = std::max(lift, 0);
    look.lineWidth = std::clamp(lineWidth, 0.0, std::min(pixels.width(), pixels.height()) / 2.0);
    look.radius = std::clamp(radius, 0.0, std::min(pixels.width(), pixels.height()) / 2.0);
    // Left of this column the rounded corner or the rim's side; right of it, up to the other side's, nothing changes
    // from column to column.
    const int corner = int(std::ceil(std::max(look.radius, look.lineWidth)));
    if (pixels.width() > 2 * corner + middle) {
        look.width = 2 * corner + middle;
        look.corner = corner;
    } else {
        look.width = pixels.width();
    }
    return look;
}

QImage Plate::draw(const Look& look)
{
    QImage image(look.width, look.height + look.lift, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF body(0, 0, look.width, look.height);
    if (look.lift > 0)
        painter.fillPath(rounded(body.translated(0, look.lift), look.radius), look.shadow);
    QLinearGradient gradient(0, 0, 0, look.height);
    gradient.setColorAt(0, look.top);
    gradient.setColorAt(1, look.bottom);
    const QPainterPath outside = rounded(body, look.radius);
    if (look.lineWidth <= 0) {
        painter.fillPath(outside, gradient);
        return image;
    }
    // The rim lies inside the edge, and the face inside the rim, as a rectangle with a border has it.
    const double w = look.lineWidth;
    const QPainterPath inside = rounded(body.adjusted(w, w, -w, -w), std::max(look.radius - w, 0.0));
    painter.fillPath(inside, gradient);
    painter.fillPath(outside.subtracted(inside), look.line);
    return image;
}

Plate::Look Plate::lookAt(QSize pixels, double scale) const
{
    Look look;
    if (!pixels.isEmpty()) {
        look = lookOf(pixels, m_radius * scale, m_lineWidth * scale, m_lift > 0 ? int(std::lround(m_lift * scale)) : 0);
        look.top = m_top;
        look.bottom = m_bottom;
        look.line = m_line;
        look.shadow = m_shadow;
    }
    return look;
}

void Plate::drawAhead() const
{
    const double scale = Stage::Instance().pixelScale();
    const QSize pixels = (size() * scale).toSize().boundedTo({largest, largest});
    if (PlateProvider* provider = PlateProvider::current(); provider && !pixels.isEmpty())
        provider->drawAhead(lookAt(pixels, scale));
}

// Like a picture's, the plate's is chosen once it is polished at its final size.
void Plate::drawAtSize()
{
    const double scale = Stage::Instance().pixelScale();
    const QSize pixels = (size() * scale).toSize().boundedTo({largest, largest});
    const Look look = lookAt(pixels, scale);
    const QSize shown(pixels.width(), pixels.height() + look.lift);
    const bool isSameLook = std::exchange(m_drawn, look) == look;
    if (isSameLook && m_pixels == shown && m_scale == scale)
        return;
    // A plate that only stretches to another width shows the same picture: its address is made again for a new look.
    if (!isSameLook || m_url.isEmpty() != pixels.isEmpty())
        m_url = pixels.isEmpty() ? QUrl() : PlateProvider::urlOf(look);
    m_pixels = shown;
    m_scale = scale;
    emit drawnChanged();
}

QUrl PlateProvider::urlOf(const Plate::Look& look)
{
    // Put together field by field: a chain of arg() calls looked through the whole address for each of its fields.
    static const QString measureField = QStringLiteral("%1");
    QString address;
    address.reserve(96);
    address += u"image://";
    address += id;
    for (const int number : {look.width, look.height, look.lift, look.corner}) {
        address += u'/';
        address += QString::number(number);
    }
    for (const double measure : {look.lineWidth, look.radius}) {
        address += u'/';
        address += measureField.arg(measure);
    }
    for (const QColor* colour : {&look.top, &look.bottom, &look.line, &look.shadow}) {
        address += u'/';
        address += colourField(*colour);
    }
    return QUrl(address);
}

std::optional<Plate::Look> PlateProvider::lookIn(const QString& request)
{
    const QStringList fields = request.split(u'/');
    constexpr int count = 10;
    if (fields.size() != count)
        return std::nullopt;
    bool ok = true;
    const auto number = [&](int at, auto least, auto most) {
        bool read = false;
        const double value = fields[at].toDouble(&read);
        ok = ok && read && value >= least && value <= most;
        return value;
    };
    const auto colour = [&](int at) {
        bool read = false;
        const QRgb value = fields[at].toUInt(&read, 16);
        ok = ok && read;
        return QColor::fromRgba(value);
    };
    Plate::Look look;
    look.width = int(number(0, 1, largest));
    look.height = int(number(1, 1, largest));
    look.lift = int(number(2, 0, largest));
    look.corner = int(number(3, 0, largest));
    look.lineWidth = number(4, 0, largest);
    look.radius = number(5, 0, largest);
    look.top = colour(6);
    look.bottom = colour(7);
    look.line = colour(8);
    look.shadow = colour(9);
    if (!ok)
        return std::nullopt;
    return look;
}

PlateProvider* PlateProvider::current()
{
    Stage* stage = Stage::existing();
    return stage ? static_cast<PlateProvider*>(stage->qml().imageProvider(id)) : nullptr;
}

void PlateProvider::drawAhead(const Plate::Look& look)
{
    // What follows the provider's id in the address.
    const QString request = urlOf(look).toString().section(u'/', 3);
    m_ahead.start(request, [look] { return Plate::draw(look); });
}

void PlateProvider::forgetDrawnAhead()
{
    m_ahead.forget();
}

QImage PlateProvider::requestImage(const QString& request, QSize* size, const QSize&)
{
    if (std::shared_future<QImage> drawing = m_ahead.take(request); drawing.valid()) {
        QImage image = drawing.get();
        *size = image.size();
        return image;
    }
    const std::optional<Plate::Look> look = lookIn(request);
    QImage image;
    if (look) {
        image = Plate::draw(*look);
    } else {
        qWarning("There is no plate \"%s\"", qPrintable(request));
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    *size = image.size();
    return image;
}
