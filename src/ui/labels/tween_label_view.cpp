#include "ui/labels/tween_label_view.h"

#include "core/string_class.h"

namespace {

// Stops the label's count and gives the target for the next. That is a child of the label, so that stopping a count
// leaves the label's fades and moves alone.
QQuickItem* idleCounterOf(Label* label)
{
    const QString name = QStringLiteral("counter");
    auto* counter = label->findChild<QQuickItem*>(name, Qt::FindDirectChildrenOnly);
    if (!counter) {
        counter = new QQuickItem(label);
        counter->setObjectName(name);
    }
    tween::killAll(counter);
    return counter;
}

} // namespace

void TweenLabelView::Tween(Label* label, Money toValue, double tweenTime)
{
    const Money shown = label->text().remove(u'.').toLongLong();
    tween::integer(idleCounterOf(label), shown, toValue, tweenTime, [label](Money value) {
        label->setText(StringClass::FormatFormMoney(value));
    }).ease(Ease::Linear);
}

void TweenLabelView::SetValue(Label* label, Money value)
{
    idleCounterOf(label);
    label->setText(StringClass::FormatFormMoney(value));
}

void TweenLabelView::ClearValue(Label* label)
{
    idleCounterOf(label);
    label->setText({});
}
