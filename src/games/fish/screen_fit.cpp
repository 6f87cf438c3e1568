/*
 * Measures the fish canvas once and fits the screen's items to the result. A Constant registers
 * itself as the latest when made, and the fitting items reach its metrics through measured(),
 * which runs the measuring on first need, so it doesn't matter which of them starts first. Without
 * a Constant or a rectangle to measure, they leave everything as it was laid out.
 */
#include "games/fish/screen_fit.h"

#include "engine/geometry.h"
#include "engine/singleton.h"
#include "games/fish/fish_art.h"
#include "games/fish/sea.h"

namespace fish {

namespace {

struct Latest : Singleton<Latest> {
    QPointer<Constant> constant;
};

// The canvas's metrics, measured now if they were not yet; none without a canvas object.
const ScreenMetrics* measured()
{
    // Init may find no rectangle, so isOperation is what tells real metrics from the defaults. The
    // pointer returned is into the Constant and lasts no longer than it does.
    Constant* constant = Constant::instance();
    if (!constant)
        return nullptr;
    constant->Init();
    return constant->metrics().isOperation ? &constant->metrics() : nullptr;
}

QList<QQuickItem*> itemsOf(const QVariantList& list)
{
    // Entries that are null or no QQuickItem are skipped.
    QList<QQuickItem*> items;
    for (const QVariant& value : list)
        if (auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>()))
            items.append(item);
    return items;
}

} // namespace

bool isDesignScale(double scale)
{
    return scale >= 0.99 && scale <= 1.01;
}

void ScreenMetrics::Init(QSizeF rectangle, QPointF worldScale)
{
    if (isOperation)
        return;
    camWidth = rectangle.width() * worldScale.x();
    camHeight = rectangle.height() * worldScale.y();
    canvasWidth = rectangle.width();
    canvasHeight = rectangle.height();
    rootCamera = {};
    scaleX = rectangle.width() / TARGET_WIDTH;
    scaleY = rectangle.height() / TARGET_HEIGHT;
    isOperation = true;
}

double ScreenMetrics::backgroundScale() const
{
    // A 1600x720 canvas has scaleY 1 and gives its scaleX, 1.25; a 1280x960 one gives its scaleY,
    // 1.33.
    return isDesignScale(scaleY) ? scaleX : scaleY;
}

double ScreenMetrics::gunX(double worldX) const
{
    // At 1280x960 a gun at x 3 comes to 3 / 1.33 = 2.25. A scale of 0 or less leaves x alone,
    // which also keeps the division from zero.
    return isDesignScale(scaleY) || scaleY <= 0 ? worldX : worldX / scaleY;
}

std::optional<double> ScreenMetrics::topLabelScale() const
{
    if (isDesignScale(canvasHeight / TARGET_HEIGHT))
        return scaleX;
    // No value means that the label keeps the scale it has.
    return std::nullopt;
}

Constant::Constant()
{
    Latest::Instance().constant = this;
}

Constant::~Constant()
{
    // A newer Constant may have taken the place already, and must keep it.
    if (Latest* latest = Latest::existing(); latest && latest->constant == this)
        latest->constant = nullptr;
}

Constant* Constant::instance()
{
    Latest* latest = Latest::existing();
    return latest ? latest->constant.data() : nullptr;
}

void Constant::Init()
{
    QQuickItem* rectangle = canvas ? canvas : parentItem();
    if (!rectangle || m_metrics.isOperation)
        return;
    // A world unit is so many pixels of the canvas at any size; the canvas's own scale comes on top.
    const double scale = rectangle->scale() / worldUnit;
    m_metrics.Init(rectangle->size(), {scale, scale});
}

void ScaleBackGround::ScaleBg()
{
    const ScreenMetrics* metrics = measured();
    if (!metrics)
        return;
    m_scale = metrics->backgroundScale();
    if (!isDesignScale(metrics->scaleY)) {
        // Not null here, since measured() has just found it.
        QQuickItem* space = Constant::instance()->canvas ? Constant::instance()->canvas : parentItem();
        for (QQuickItem* gun : itemsOf(listGun)) {
            const double x = positionIn(gun, space).x() / worldUnit;
            // The shift is worked out in world units and added to the gun's offset in pixels.
            setOffset(gun, offsetOf(gun) + QPointF((metrics->gunX(x) - x) * worldUnit, 0));
        }
    }
    for (QQuickItem* item : itemsOf(listBackGround) + itemsOf(listElement))
        item->setScale(m_scale);
    // The border and the walls stand on the canvas's edges.
    if (sea)
        sea->setBounds({metrics->camWidth, metrics->camHeight});
}

void ElementTopLabel::onStarted()
{
    if (const ScreenMetrics* metrics = measured())
        if (const std::optional<double> scale = metrics->topLabelScale())
            setScale(*scale);
}

void AutoSize::onStarted()
{
    if (const ScreenMetrics* metrics = measured())
        setSize({metrics->canvasWidth, metrics->canvasHeight});
}

} // namespace fish
