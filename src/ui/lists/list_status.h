// The loading, empty and failed looks of any list. Lay it over the list and tell it how the loading goes.
#pragma once

#include "ui/widgets/ui_button.h"

class ListStatus : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase WRITE setPhase NOTIFY phaseChanged)

public:
    // Ready shows nothing.
    enum Phase { Ready, Loading, Empty, Failed };
    Q_ENUM(Phase)

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);

    // Turns into the failed look if no answer comes.
    void showLoading() { setPhase(Loading); }
    void showLoaded(qsizetype itemCount) { setPhase(itemCount > 0 ? Ready : Empty); }
    void showFailed() { setPhase(Failed); }

    // The player asks again; the loading look is already back. Without a listener there is no retry button.
    Event<> onRetry;

signals:
    void phaseChanged();

protected:
    void onCreated() override;
    void onActivated() override { watchLoading(); }

private:
    void watchLoading();

    Ref<UIButton> btnRetry{this, "retry"};
    Phase m_phase = Ready;
    RoutineHandle m_timeout;
};
