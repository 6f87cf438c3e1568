/*
 * Plays the label's flight as a routine of timed steps that ends with a sound and the caller's
 * callback. isShowEffect stands for a flight that was asked for and has not begun: Init sets it,
 * and the routine clears it first, so onActivated does not repeat a flight.
 */
#include "games/common/bet_money_item_view.h"

#include "core/string_class.h"
#include "ui/sound/audio_manager.h"

void BetMoneyItemView::Init(QQuickItem* target, const QString& playerName, Money money, Action onArrived)
{
    targetPos = target;
    m_onArrived = std::move(onArrived);
    TxtName->setText(playerName);
    TxtMoney->setText(StringClass::FormatFormMoney(money));
    TxtName->setOpacity(1);
    TxtMoney->setOpacity(1);
    isShowEffect = true;
    start(fly());
}

void BetMoneyItemView::onActivated()
{
    if (isShowEffect)
        start(fly());
}

Routine BetMoneyItemView::fly()
{
    isShowEffect = false;
    tween::moveYTo(this, 50, 1);
    co_await seconds(0.5);
    tween::fadeTo(TxtName, 0, 0.5);
    tween::fadeTo(TxtMoney, 0, 0.5);
    co_await seconds(0.5);
    // The target may be destroyed during the waits; the move is then skipped, but the sound and
    // the callback still follow.
    if (targetPos)
        co_await tween::moveTo(this, positionIn(targetPos, parentItem()), 0.5);
    AudioManager::PlaySound(SoundGroup::Sound, SoundType::ChipFly);
    runIfSet(m_onArrived);
}
