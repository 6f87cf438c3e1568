// One side of the table, big or small: its totals, the field that takes a bet, and its win mark.
#pragma once

#include "games/common/two_room_state.h"
#include "ui/labels/tween_label_view.h"
#include "ui/widgets/ui_button.h"

class TaiXiuSide : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void showBets(const TXMSlot& slot);
    void showTotalAtOnce(Money total);
    // What the field reads: the amount being entered, or a word.
    void showEntry(const QString& text) { btnBet->setText(text); }
    void setSelected(bool isSelected) { betSelected->setVisible(isSelected); }
    void setWinning(bool isWinning);

    QQuickItem* totalLabel() const { return txtTotalBet; }

    Event<> onClicked;

protected:
    void onCreated() override;

private:
    Ref<Label> txtNumberBet{this, "betCount"};
    TweenLabelView txtTotalBet{this, "totalBet"};
    Ref<Label> txtTotalUserBet{this, "ownBet"};
    Ref<> betSelected{this, "selected"};
    Ref<> objWin{this, "winMark"};
    Ref<> title{this, "sideTitle"};
    // Named after its side by the layout, so it is found by its type.
    UIButton* btnBet = nullptr;
    Money m_total = 0;
};
