// One door or gate of a round game's window: what all have staked on it, its second figure, the own stake, and the
// marks of a win. Tapping it bets on it.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_button.h"

class MiniRoundDoor : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int door MEMBER m_door NOTIFY doorChanged)
    // The win as "+ 1.5K" rather than "+1.500".
    Q_PROPERTY(bool isShortWin MEMBER m_isShortWin)
    // The win in plain digits, "+25000", where the figures are otherwise grouped.
    Q_PROPERTY(bool plainWinValue MEMBER m_plainWinValue NOTIFY doorChanged)

public:
    int door() const { return m_door; }

    void UpdateInfo(Money total, Money count, Money own);
    // Leaves the own stake as it is.
    void UpdateOtherInfo(Money total, Money count);
    void ClearInfo();
    // The win marks only; the figures stay.
    void ClearWin();
    // With the layout's win icon, when it has one, fading in.
    void ShowWinIcon();
    // Nothing is shown for an amount of 0 or less.
    void ShowWinValue(Money amount);

signals:
    void doorChanged();

protected:
    void onCreated() override;

private:
    Ref<> selected{this, "won"};
    OptionalRef<Label> winValue{this, "winValue"};
    OptionalRef<> iconWin{this, "iconWin"};
    Ref<Label> totalBet{this, "total"};
    Ref<Label> userBet{this, "own"};
    Ref<Label> countBet{this, "count"};
    int m_door = 0;
    bool m_isShortWin = false;
    bool m_plainWinValue = false;
};
