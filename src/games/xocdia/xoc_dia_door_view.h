// One of the table's six doors: its total, the player's own stake on it, and the chips that lie on it.
#pragma once

#include "engine/widgets/label.h"
#include "games/common/chip_pile.h"
#include "network/xdg.h"
#include "ui/widgets/ui_button.h"

class XocDiaDoorView : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int door MEMBER slotIndex NOTIFY changed)

public:
    int door() const { return slotIndex; }
    void setUp(ChipFlights& flights);
    ChipPile* chips() { return m_chips ? &*m_chips : nullptr; }
    QQuickItem* purchasePoint() const { return PosForBuySlot; }

    // The door's total, and the player's own stake on it when the bet is his.
    void UpdateTotalMoneyBet(Money total, std::optional<Money> own);
    void showTotals(Money total, Money own);
    void setRate(int rate);
    // Takes the player's chips back to their places; the others stay.
    Money PlayerClearBet(const QString& userId, Money totalBet, bool isOwn);
    void ClearChip();
    void showWin(bool isWon);

signals:
    void changed();

private:
    Ref<Label> txtTotalMoney{this, "total"};
    Ref<Label> txtUserMoney{this, "own"};
    Ref<Label> txtRate{this, "rate"};
    Ref<> objHighlight{this, "highlight"};
    Ref<> objWin{this, "won"};
    Ref<> chipArea{this, "chipArea"};
    Ref<> PosForBuySlot{this, "purchasePoint"};

    int slotIndex = 0;
    Money totalMoney = 0;
    std::optional<ChipPile> m_chips;
};
