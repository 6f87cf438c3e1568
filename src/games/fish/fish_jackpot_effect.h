// The full-screen jackpot effect: the amount over a burst of coins. It goes by itself after 3 seconds, and a tap takes
// it away once it has been seen for more than 2.5.
#pragma once

#include "core/money.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"

class FishJackpotEffect : public Control {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double lifetime = 3;
    static constexpr double closableAfter = 2.5;

    // The practice's own jackpot says so.
    void SetJackpotEffect(Money amount, bool isPractice);
    void Close();

protected:
    void onCreated() override;
    void OnPointerClick(const Pointer&) override { Close(); }

private:
    Ref<Label> coinJackpotLabel{this, "jackpotAmount"};
    Ref<Label> practiceLabel{this, "jackpotPractice"};
    Refs<QQuickItem> coins{this, "jackpotCoin"};
    double shownAt = 0;
};
