/*
 * Dims and undims hand-made buttons, formats amounts and runs short opacity and position
 * animations as routines. The routines hold their item through a QPointer, because it can be
 * deleted while a tween is being awaited.
 */
#include "ui/utilities.h"

#include "core/string_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace Utilities {
namespace {

constexpr double disabledOpacity = 0.4;

Routine fade(QPointer<QQuickItem> item, double from, double to, double interval)
{
    if (!item)
        co_return;
    // The start is forced: an item at 0.5 jumps to 1 before FadeOut, and to 0 before FadeIn.
    item->setOpacity(from);
    co_await tween::fadeTo(item, to, interval);
}

} // namespace

void Enable(Control* button, bool isEnable)
{
    button->setInteractable(isEnable);
    // Only direct children change, and enabling sets them to 1 whatever opacity they had before.
    for (QQuickItem* child : button->childItems()) {
        if (qobject_cast<Picture*>(child) || qobject_cast<Label*>(child))
            child->setOpacity(isEnable ? 1 : disabledOpacity);
    }
}

QString NumberGroup(qint64 number)
{
    return StringClass::FormatFormMoney(std::max<Money>(number, 0));
}

Routine FadeOut(QQuickItem* item, double interval, double to)
{
    return fade(item, 1, to, interval);
}

Routine FadeIn(QQuickItem* item, double interval, double to)
{
    return fade(item, 0, to, interval);
}

Routine MoveNHide(QPointer<QQuickItem> item, QPointF target, double duration)
{
    if (!item)
        co_return;
    const QPointF home = localPosition(item);
    co_await tween::moveTo(item, target, duration);
    // The item may have died during the move, so it is checked again before it is touched.
    if (!isAlive(item))
        co_return;
    setLocalPosition(item, home);
    item->setVisible(false);
}

} // namespace Utilities
