#include "drive/driver.h"

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/widgets/counting_text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

#include <QEventLoop>

#include <QQuickWindow>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <private/qquickitem_p.h>
#include <private/qquicktext_p_p.h>
#include <private/qquickwindow_p.h>

namespace {

struct Seen {
    QQuickItem* item;
    QRectF box; // the part that no parent clips away, on the canvas
};

QQuickWindow* window()
{
    return &Stage::Instance().window();
}

// In the order of drawing. The walk runs once a frame while a journey waits for a control, so it carries each
// item's transform to the canvas down the tree rather than asking for it anew at every item, and sorts a list of
// children only when their z values are out of order.
class Walk {
public:
    QList<Seen> seen;

    explicit Walk(QQuickItem* canvas) : whole(canvas->boundingRect())
    {
        seen.reserve(1024);
        collect(canvas, QTransform(), whole, 1);
    }

private:
    QRectF whole;

    // A backdrop that hides the whole canvas: nothing drawn before it can be seen.
    bool coversAll(const QQuickItem* item, QRectF box, double opacity) const
    {
        return opacity >= 1 && box.contains(whole) && item->property("coversAll").toBool();
    }

    void collect(QQuickItem* item, const QTransform& toCanvas, QRectF clip, double opacity)
    {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity <= 0)
            return;
        const QRectF box = toCanvas.mapRect(item->boundingRect());
        if (coversAll(item, box, opacity))
            seen.clear();
        if (box.intersects(clip))
            seen.append({item, box.intersected(clip)});
        if (item->clip())
            clip = clip.intersected(box);

        QList<QQuickItem*> children = item->childItems();
        if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
            std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : std::as_const(children)) {
            QTransform childToCanvas = toCanvas;
            QQuickItemPrivate::get(child)->itemToParentTransform(childToCanvas);
            collect(child, childToCanvas, clip, opacity);
        }
    }
};

QList<Seen> visibleItems()
{
    Driver::layOut();
    return Walk(Stage::Instance().canvas()).seen;
}

bool hasName(const QQuickItem* item, const QString& path)
{
    QStringList names = path.split(u'/');
    if (item->objectName() != names.takeLast())
        return false;
    while (!names.isEmpty() && (item = item->parentItem())) {
        if (item->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

std::optional<Seen> topmost(const QString& name, const QMetaObject& type)
{
    const QList<Seen> seen = visibleItems();
    const auto found = std::find_if(seen.rbegin(), seen.rend(),
                                    [&](const Seen& each) { return type.cast(each.item) && hasName(each.item, name); });
    return found == seen.rend() ? std::nullopt : std::optional(*found);
}

// A caption has no name of its own and goes by that of its button.
QString nearestName(const QQuickItem* item)
{
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

QString readableText(const QQuickItem* item)
{
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    // A counting label draws its figure either from its glyphs or, when they cannot show it, as a whole text.
    if (const auto* glyphs = qobject_cast<const CountingText*>(item))
        return glyphs->composed() ? glyphs->text() : QString();
    if (!item->inherits("QQuickText"))
        return {};
    const auto* label = qobject_cast<const Label*>(item->parentItem());
    QString text = item->property("text").toString();
    if (label && label->isMarkup())
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return Driver::asRead(text);
}

// A label that shrinks to fit draws in a smaller font than it was given; a scaled parent changes it again.
double drawnSize(QQuickItem* item)
{
    QFont font = item->property("font").value<QFont>();
    // Qt keeps the shrunken font only in the layout of plain and styled text.
    if (auto* text = qobject_cast<QQuickText*>(item);
        text && QQuickTextPrivate::get(text)->layout.font().pixelSize() > 0)
        font = QQuickTextPrivate::get(text)->layout.font();
    const QLineF unit = QLineF(item->mapToItem(Stage::Instance().canvas(), QPointF(0, 0)),
                               item->mapToItem(Stage::Instance().canvas(), QPointF(0, 1)));
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    return std::round(pixels * unit.length() * 10) / 10;
}

} // namespace

QList<Driver::Text> Driver::texts() const
{
    QList<Text> texts;
    for (const auto& [name, text, size] : drawnTexts())
        texts.append({name, text});
    return texts;
}

QList<Driver::DrawnText> Driver::drawnTexts() const
{
    QList<DrawnText> texts;
    for (const Seen& seen : visibleItems()) {
        if (const QString text = readableText(seen.item); !text.isEmpty())
            texts.append({nearestName(seen.item), text, drawnSize(seen.item)});
    }
    return texts;
}

namespace {

// Whether something drawn later would take a tap at the middle of what is seen at that place: a control, or anything
// else that takes the pointer, such as a popup's dimmer or a window.
bool isCovered(const QList<Seen>& seen, qsizetype index)
{
    const QQuickItem* item = seen[index].item;
    const QPointF middle = seen[index].box.center();
    for (qsizetype later = index + 1; later < seen.size(); ++later) {
        const QQuickItem* other = seen[later].item;
        const bool takesTaps = qobject_cast<const Control*>(other) || other->acceptedMouseButtons() != Qt::NoButton;
        if (takesTaps && seen[later].box.contains(middle) && !item->isAncestorOf(other))
            return true;
    }
    return false;
}

} // namespace

QList<Driver::ControlBox> Driver::controls() const
{
    QList<ControlBox> controls;
    const QList<Seen> seen = visibleItems();
    for (qsizetype index = 0; index < seen.size(); ++index) {
        if (qobject_cast<Control*>(seen[index].item) && !isCovered(seen, index))
            controls.append({seen[index].item->objectName(), seen[index].box});
    }
    return controls;
}

QQuickItem* Driver::find(const QString& name) const
{
    const std::optional<Seen> seen = topmost(name, QQuickItem::staticMetaObject);
    return seen ? seen->item : nullptr;
}

bool Driver::tap(const QString& name)
{
    if (!press(name))
        return false;
    release();
    constexpr double bounce = 0.25;
    m_wait(bounce);
    return true;
}

bool Driver::type(const QString& name, const QString& text)
{
    if (!topmost(name, InputField::staticMetaObject) || !press(name))
        return false;
    release();
    QTest::keySequence(window(), QKeySequence::SelectAll);
    QTest::keyClick(window(), Qt::Key_Delete);
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Click, window(), character == U'\n' ? Qt::Key_Return : Qt::Key_unknown, typed, {});
    }
    m_wait(Clock::frameSeconds);
    return true;
}

bool Driver::drag(const QString& name, QPointF distance)
{
    if (!press(name))
        return false;
    constexpr int steps = 10;
    constexpr int stepMs = int(Clock::frameSeconds * 1000);
    const QPointF from = m_pointer;
    for (int step = 1; step <= steps; ++step) {
        m_pointer = (from + distance * Stage::Instance().canvas()->scale() * step / steps).toPoint();
        QTest::mouseMove(window(), m_pointer, stepMs);
        m_wait(Clock::frameSeconds);
    }
    release();
    m_wait(Clock::frameSeconds);
    return true;
}

namespace {

// Whether the item and every parent are shown, whatever the clips.
bool isShownUnclipped(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

} // namespace

bool Driver::reveal(const QString& name)
{
    const QString own = name.section(u'/', -1);
    for (QQuickItem* item : Stage::Instance().canvas()->findChildren<QQuickItem*>(own)) {
        if (!hasName(item, name) || !isShownUnclipped(item))
            continue;
        QQuickItem* flickable = item->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        if (!flickable || !flickable->property("interactive").toBool())
            continue;
        const auto* content = flickable->property("contentItem").value<QQuickItem*>();
        const QRectF box = item->mapRectToItem(content, item->boundingRect());
        const auto bring = [&](const char* axis, double from, double length, double view, double extent) {
            const double offset = std::clamp(from + length / 2 - view / 2, 0.0, std::max(0.0, extent - view));
            flickable->setProperty(axis, offset);
        };
        bring("contentX", box.x(), box.width(), flickable->width(), flickable->property("contentWidth").toDouble());
        bring("contentY", box.y(), box.height(), flickable->height(), flickable->property("contentHeight").toDouble());
        return true;
    }
    return false;
}

bool Driver::press(const QString& name)
{
    // A list or a window is dragged by its name too, though it is no control.
    std::optional<Seen> target = topmost(name, Control::staticMetaObject);
    if (!target)
        target = topmost(name, QQuickItem::staticMetaObject);
    if (!target && reveal(name))
        target = topmost(name, Control::staticMetaObject);
    if (!target)
        return false;
    m_pointer = Stage::Instance().canvas()->mapToScene(target->box.center()).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, m_pointer);
    return true;
}

void Driver::release()
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, m_pointer);
}

QImage Driver::shot() const
{
    layOut();
    return window()->grabWindow();
}

void Driver::layOut()
{
    layOut(window());
}

void Driver::layOut(QQuickWindow* window)
{
    QQuickWindowPrivate::get(window)->polishItems();
}

void useNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

void runOnRealClock(double seconds)
{
    QEventLoop loop;
    Clock::Instance().onFrame.add(&loop, [&loop, end = Clock::Instance().time() + seconds](double) {
        if (Clock::Instance().time() >= end)
            loop.quit();
    });
    loop.exec();
}
