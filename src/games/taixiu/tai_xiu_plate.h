// The middle of the table: the countdowns, the dice, the bowl over them, and their sum.
#pragma once

#include "games/common/dice/dice_tray.h"
#include "games/taixiu/tai_xiu_bowl.h"
#include "ui/labels/ui_text_number.h"

class TaiXiuPlate : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each of these three ends a reveal that is under way.
    void showEmpty();
    // The result's badge keeps what it showed.
    void showDice(const QList<int>& dice);
    // Leaves the bowl as it is.
    void showResultDice(const QList<int>& dice);
    // Rolls the dice and, for a player who opens by hand, covers them for a while: onCovered when the bowl comes down,
    // onRevealed when the dice are seen. Goes on while the table is hidden.
    void reveal(const QList<int>& dice, Action onCovered, Action onRevealed);

    void showSum(qint64 sum);
    void hideSum() { objResult->setVisible(false); }
    void clearSum() { txtTXResult->setText({}); }
    void showBettingTime(int secondsLeft);
    void showWaitingTime(int secondsLeft);
    void hideCountdowns();
    void hideBettingTime() { txtCountDownTime->setVisible(false); }
    void ShowStepTitle(const QString& title);

    // A change counts from the next roll.
    bool isAutoOpenBowl = true;

private:
    void stopReveal();
    Routine rollAndUncover(QList<int> dice, bool isByHand, Action onCovered, Action onRevealed);

    Ref<DiceTray> diceTray{this, "dice"};
    Ref<TaiXiuBowl> batDrag{this, "bowl"};
    Ref<> objXoay{this, "lights"};
    Ref<UITextNumber> txtCountDownTime{this, "countdown"};
    Ref<Label> txtCountDownTimeSmall{this, "countdownSmall"};
    Ref<> objResult{this, "resultBadge"};
    Ref<Label> txtTXResult{this, "diceSum"};
    Ref<Label> txtStepText{this, "stepTitle"};

    RoutineScope m_reveal;
};
