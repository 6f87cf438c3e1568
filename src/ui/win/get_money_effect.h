// Celebrates a big win: a banner fades in and the amount counts up. `GetMoneyEffectLayout { grade: "trung_lon" }`.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"

class GetMoneyEffect : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Over after 3.3 seconds, even if the node is hidden meanwhile. A second call starts the whole time again. A
    // negative amount shows nothing.
    void ShowEffect(Money winMoney);
    // Has the banner's pictures drawn on a thread, for a screen that may soon show it: drawn the first time it shows,
    // they held up that frame by several milliseconds.
    void drawAhead() const;

private:
    Routine IEShowEffect(Money winMoney);

    Ref<> groupCanvas{this, "groupCanvas"};
    Ref<> target{this, "target"};
    Ref<Label> textValue{this, "winAmount"};
    RoutineScope m_showing;
};
