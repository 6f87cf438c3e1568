// Celebrates a big win: a banner fades in and the amount counts up. `GetMoneyEffectLayout { grade: "trung_lon" }`.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"

class GetMoneyEffect : public Node {
    Q_OBJECT
    QML_ELEMENT
    // From the lead-in to the end of the show. The banner is laid out all the while, and hidden by its opacity, so that
    // showing it lays out none of its texts and pictures again; only what turns or sparkles stops while it is over.
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)

public:
    // Over after 3.3 seconds, even if the node is hidden meanwhile. A second call starts the whole time again. A
    // negative amount shows nothing.
    void ShowEffect(Money winMoney);
    // Has the banner's pictures drawn on a thread, for a screen that may soon show it: drawn the first time it shows,
    // they held up that frame by several milliseconds.
    void drawAhead() const;

    bool isShowing() const { return m_isShowing; }

signals:
    void showingChanged();

private:
    void setShowing(bool showing);

    Routine IEShowEffect(Money winMoney);

    Ref<> groupCanvas{this, "groupCanvas"};
    Ref<> target{this, "target"};
    Ref<Label> textValue{this, "winAmount"};
    RoutineScope m_showing;
    bool m_isShowing = false;
};
