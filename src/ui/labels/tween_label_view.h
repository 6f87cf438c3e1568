// Makes any label (a Label, a MoneyPill, a Badge) count to a new amount: `TweenLabelView lblPot{this, "pot"};`.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"

class TweenLabelView : public Ref<Label> {
public:
    using Ref::Ref;

    // From the amount that the label shows, or from 0 if it shows none.
    void Tween(Money toValue, double tweenTime) const { Tween(get(), toValue, tweenTime); }
    void SetValue(Money value) const { SetValue(get(), value); }
    void ClearValue() const { ClearValue(get()); }

    // The same for a label that is held in another way, such as one of Refs.
    static void Tween(Label* label, Money toValue, double tweenTime);
    static void SetValue(Label* label, Money value);
    static void ClearValue(Label* label);
};
