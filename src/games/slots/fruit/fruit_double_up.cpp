/*
 * Runs the double-up as a loop over one stake. A win sets both the base and the stake, the plus
 * and minus buttons move credits between the stake and the total shown, and a guess locks the
 * round and sends the stake through the page's hook. The reply's draw then sets the next base, or
 * zero, and control returns to the page.
 */
#include "games/slots/fruit/fruit_double_up.h"

#include "core/string_class.h"
#include "engine/random.h"

FruitDoubleUp::FruitDoubleUp(Node* page, const FruitSound& sound, Hooks hooks)
    : m_page(page),
      m_sound(sound),
      m_hooks(std::move(hooks)),
      txtWinMoney(page, "fruitWin"),
      txtBigSmall(page, "bigSmallNumber"),
      txtTotalCredit(page, "fruitCredits"),
      txtTotalBet(page, "fruitTotalBet"),
      btnPlus(page, "stakePlus"),
      btnSub(page, "stakeMinus"),
      btnBig(page, "big"),
      btnSmall(page, "small")
{
}

void FruitDoubleUp::awake()
{
    btnPlus->onClick.add(m_page, [this] { OnBtnPlusClicked(); });
    btnSub->onClick.add(m_page, [this] { OnBtnSubClicked(); });
    btnBig->onClick.add(m_page, [this] { OnBtnBigClicked(); });
    btnSmall->onClick.add(m_page, [this] { OnBtnSmallClicked(); });
    clearNumber();
}

void FruitDoubleUp::OnBtnPlusClicked()
{
    if (m_hooks.isBusy() || !canBigSmall)
        return;
    m_sound.StopWinSound();
    // The stake goes up to twice the win, as far as the balance covers it.
    const Money stake = std::max<Money>(1, std::min(2 * winCredit, m_hooks.coveredCredits()));
    // The old stake goes back before the new one is taken, so this must run before the stake is
    // overwritten. With a win and stake of 10, a total of 100 and 50 covered, the stake becomes 20
    // and the total 90.
    setTotalCredits(m_totalCredits + betBigSmallCredit - stake);
    betBigSmallCredit = stake;
    setWin(betBigSmallCredit);
}

void FruitDoubleUp::OnBtnSubClicked()
{
    if (m_hooks.isBusy() || !canBigSmall || betBigSmallCredit < 2)
        return;
    m_sound.StopWinSound();
    --betBigSmallCredit;
    setTotalCredits(m_totalCredits + 1);
    setWin(betBigSmallCredit);
}

void FruitDoubleUp::guess(int big)
{
    if (m_hooks.isBusy() || !canBigSmall || betBigSmallCredit <= 0)
        return;
    // Cleared before sending, so that a second tap on either button finds the round closed and
    // sends nothing.
    canBigSmall = false;
    m_sound.StopWinSound();
    m_hooks.send(big, betBigSmallCredit);
}

Routine FruitDoubleUp::SpinBigSmall(XES3_Response reply)
{
    const QList<double> waits = fruit::drawWaits();
    for (int i = 0; i < waits.size(); ++i) {
        m_sound.BigSmall();
        const bool isLast = i == waits.size() - 1;
        // Every number but the last is random; the last is the server's, so the display rests on
        // the real result.
        txtBigSmall->setText(QString::number(isLast ? reply.value : Random::Instance().between(1, 12)));
        co_await seconds(waits[i]);
    }
    // A win reopens the double-up with itself as the base; after a loss the flag stays as the
    // guess left it.
    if (reply.win > 0) {
        setWinCredit(reply.win);
        m_sound.BigSmallWin();
        canBigSmall = true;
    } else {
        setWinCredit(0);
        m_sound.BigSmallLose();
    }
    m_hooks.shown(reply);
}

void FruitDoubleUp::setWinCredit(Money credits)
{
    winCredit = betBigSmallCredit = std::max<Money>(0, credits);
    setWin(winCredit);
}

void FruitDoubleUp::setTotalCredits(Money credits)
{
    m_totalCredits = std::max<Money>(0, credits);
    txtTotalCredit->setText(StringClass::FormatFormMoney(m_totalCredits));
}

void FruitDoubleUp::setTotalBet(Money credits)
{
    txtTotalBet->setText(StringClass::FormatFormMoney(credits));
}

void FruitDoubleUp::setWin(Money credits)
{
    txtWinMoney->setText(StringClass::FormatFormMoney(credits));
}

void FruitDoubleUp::clearNumber()
{
    txtBigSmall->setText("0");
}

void FruitDoubleUp::showControls(bool isIdle)
{
    // The flag is a plain field, so the buttons follow a change of it only when this is called
    // again.
    for (UIButton* button : {btnPlus.get(), btnSub.get(), btnBig.get(), btnSmall.get()})
        button->setInteractable(isIdle && canBigSmall);
}
