// Celebrates a big win: a banner fades in and the amount counts up. `GetMoneyEffectLayout { grade: "trung_lon" }`.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rotor.h"
#include "ui/win/auto_disable.h"

class GetMoneyEffect : public Node {
    Q_OBJECT
    QML_ELEMENT
    // From the lead-in to the end of the show. The banner and all inside it stay laid out and shown all the while, and
    // are hidden by the banner's opacity, so that showing it lays out, walks and loads nothing again; what turns or
    // sparkles is told to stop while it is over.
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)
    // How far it shows, from 0 to 1: the banner's opacity while it shows, and 0 while it is over.
    Q_PROPERTY(double shown READ shown NOTIFY shownChanged)

public:
    // Over after 3.3 seconds, even if the node is hidden meanwhile. A second call starts the whole time again. A
    // negative amount shows nothing.
    void ShowEffect(Money winMoney);
    // Has the banner's pictures drawn on a thread, for a screen that may soon show it: drawn the first time it shows,
    // they held up that frame by several milliseconds.
    void drawAhead() const;

    bool isShowing() const { return m_isShowing; }
    double shown() const { return m_isShowing ? groupCanvas->opacity() : 0; }

signals:
    void showingChanged();
    void shownChanged();

protected:
    void onCreated() override;

private:
    // Sets what follows the showing from here rather than by bindings, which cost more than the change itself at
    // every win: the burst and sparks that turn and sparkle only while it shows. The row follows showingChanged().
    void setShowing(bool showing);

    Routine IEShowEffect(Money winMoney);

    Ref<> groupCanvas{this, "groupCanvas"};
    Ref<> target{this, "target"};
    Ref<Rotor> burst{this, "burst"};
    Ref<AutoDisable> sparks{this, "sparks"};
    Ref<Label> textValue{this, "winAmount"};
    RoutineScope m_showing;
    bool m_isShowing = false;
};
