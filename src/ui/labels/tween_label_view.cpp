#include "ui/labels/tween_label_view.h"

#include "core/string_class.h"

#include <typeinfo>

namespace {

// A child of the label that holds its count, so that stopping a count leaves the label's fades and moves alone. It
// keeps its count's tween, to stop it without a search of the running tweens, and the last figure that it wrote, so
// that a count that follows another starts from that figure without reading it back from the text.
class Counter : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    Tween count;
    QString written;
    Money value = 0;
};

// Stops the label's count and gives its counter for the next.
Counter* idleCounterOf(Label* label)
{
    Counter* counter = nullptr;
    // By its exact type, which is read at once where a cast would search the label's children's class trees; from the
    // last, since it came after the label's own.
    const QObjectList& children = label->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (typeid(**child) == typeid(Counter)) {
            counter = static_cast<Counter*>(*child);
            break;
        }
    if (!counter)
        counter = new Counter(label);
    counter->count.kill();
    return counter;
}

void write(Label* label, Counter* counter, Money value)
{
    counter->written = StringClass::FormatFormMoney(value);
    counter->value = value;
    label->setText(counter->written);
}

} // namespace

void TweenLabelView::Tween(Label* label, Money toValue, double tweenTime)
{
    Counter* counter = idleCounterOf(label);
    // What someone else wrote to the label is read from its text.
    const QString text = label->text();
    const Money shown = text == counter->written ? counter->value : QString(text).remove(u'.').toLongLong();
    counter->count = tween::integer(counter, shown, toValue, tweenTime, [label, counter](Money value) {
                         write(label, counter, value);
                     }).ease(Ease::Linear);
}

void TweenLabelView::SetValue(Label* label, Money value)
{
    write(label, idleCounterOf(label), value);
}

void TweenLabelView::ClearValue(Label* label)
{
    idleCounterOf(label);
    label->setText({});
}
