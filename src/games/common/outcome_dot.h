// One finished round in an OutcomeStrip: dark when side 0 won, light otherwise.
#pragma once

#include "network/txm.h"
#include "ui/widgets/ui_button.h"

class OutcomeDot : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBig MEMBER m_isBig NOTIFY changed)
    Q_PROPERTY(bool isTheLast MEMBER m_isTheLast NOTIFY changed)

public:
    // The newest dot is larger, and pulses.
    void Init(const RoundHistory& round, bool isTheLast);
    void DisableClicked();

    const RoundHistory& round() const { return roundHistory; }

signals:
    void changed();

private:
    void stopPulse();

    Ref<> mark{this, "mark"};
    RoundHistory roundHistory;
    bool m_isBig = false;
    bool m_isTheLast = false;
};

using MiniTaiXiuHistoryItemView = OutcomeDot;
