// The big/small double-up of a fruit machine's win, and the boxes of the credits held, the credits bet and the win
// that it changes, alike on every machine. The page says when it is busy, what its balance covers, how a guess is
// sent and what follows once the draw has been shown.
#pragma once

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "games/slots/fruit/fruit_rules.h"
#include "games/slots/fruit/fruit_sound.h"
#include "ui/widgets/ui_button.h"

#include <functional>

class FruitDoubleUp {
public:
    struct Hooks {
        std::function<bool()> isBusy;
        // The credits that the balance covers, however many are shown.
        std::function<Money()> coveredCredits;
        std::function<void(int big, Money stake)> send;
        // The draw has been shown, won or lost: the page applies the balances and frees itself.
        std::function<void(const XES3_Response& reply)> shown;
    };

    FruitDoubleUp(Node* page, const FruitSound& sound, Hooks hooks);

    // Wires the buttons; from the page's AwakeView.
    void awake();

    void OnBtnPlusClicked();
    void OnBtnSubClicked();
    void OnBtnBigClicked() { guess(1); }
    void OnBtnSmallClicked() { guess(0); }
    // The numbers of the draw, ending on the drawn one, then the win or the loss.
    Routine SpinBigSmall(XES3_Response reply);

    // A win that is the base of the next double-up, and shown as it.
    void setWinCredit(Money credits);
    void setTotalCredits(Money credits);
    void setTotalBet(Money credits);
    void setWin(Money credits);
    void clearNumber();
    // The double-up buttons act on an idle page that may double.
    void showControls(bool isIdle);

    Money totalCredits() const { return m_totalCredits; }
    Money winCredit = 0;
    Money betBigSmallCredit = 0;
    bool canBigSmall = false;

private:
    void guess(int big);

    Node* m_page;
    const FruitSound& m_sound;
    Hooks m_hooks;
    Money m_totalCredits = 0;
    Ref<Label> txtWinMoney;
    Ref<Label> txtBigSmall;
    Ref<Label> txtTotalCredit;
    Ref<Label> txtTotalBet;
    Ref<UIButton> btnPlus;
    Ref<UIButton> btnSub;
    Ref<UIButton> btnBig;
    Ref<UIButton> btnSmall;
};
