/*
 * Shows the jackpot's current state and plays the effect for a win. A new win stops the routine of
 * the one before, so two effects never share the labels.
 */
#include "games/taixiu/tai_xiu_jackpot_panel.h"

#include "core/string_class.h"
#include "views/common/chat/chat_text.h"

void TaiXiuJackpotPanel::showEvent(const JackpotEvent& event)
{
    txtEventPot->setText(StringClass::FormatFormMoney(event.jp));
    lstEventStreak->SetStreakValue(event.stringJp);
    jpProgress->setValue(event.jpProgress);
    jpFadeEffect->setVisible(event.jpProgress >= 1);
}

void TaiXiuJackpotPanel::ShowJackpotLongLan(const QString& winner, Money amount)
{
    stopAllRoutines();
    start(celebrate(winner, amount));
}

Routine TaiXiuJackpotPanel::celebrate(QString winner, Money amount)
{
    // The fade and the count are not awaited, so those of an interrupted effect could otherwise
    // still run.
    tween::killAll(groupPot);
    groupPot->setOpacity(0);
    potValue->setText("0");
    potReceiver->setText(ChatText::bounded(winner, ChatText::maxNameLength));
    objPotEffect->setVisible(true);
    co_await seconds(0.3);

    tween::fadeTo(groupPot, 1, 0.3);
    tween::integer(groupPot, 0, amount, 1,
                   [this](Money shown) { potValue->setText("+" + StringClass::FormatFormMoney(shown)); });
    // The count ends after 1 second, which leaves the full amount standing for 1.4 seconds.
    co_await seconds(2.4); // gone by the time that a winner is asked to share
    co_await tween::fadeTo(groupPot, 0, 0.3);
    objPotEffect->setVisible(false);
}
