/*
 * Moves the middle of the table between countdown, rolling dice, covered dice and result. A reveal
 * runs as one routine held in m_reveal; showEmpty, showDice and the next reveal all pass through
 * stopReveal first, so only one is under way at a time. The sum is not part of that routine: the
 * caller puts it up with showSum, for instance from onRevealed.
 */
#include "games/taixiu/tai_xiu_plate.h"

#include "ui/sound/audio_manager.h"

namespace {

constexpr double forcedOpeningDelay = 7;
constexpr double titleFadeTime = 0.3;
constexpr double titleTime = 2;

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

void TaiXiuPlate::showEmpty()
{
    stopReveal();
    objResult->setVisible(false);
    clearSum();
}

void TaiXiuPlate::showDice(const QList<int>& dice)
{
    stopReveal();
    showResultDice(dice);
}

void TaiXiuPlate::showResultDice(const QList<int>& dice)
{
    diceTray->showAtRest(dice);
    objXoay->setVisible(false);
}

void TaiXiuPlate::stopReveal()
{
    // Without this, a routine still waiting under the bowl would later lift it and call onRevealed
    // for a round that is no longer shown.
    m_reveal.stopAll();
    diceTray->hide();
    batDrag->hide();
    objXoay->setVisible(true);
}

void TaiXiuPlate::reveal(const QList<int>& dice, Action onCovered, Action onRevealed)
{
    stopReveal();
    m_reveal.start(rollAndUncover(dice, !isAutoOpenBowl, std::move(onCovered), std::move(onRevealed)));
}

Routine TaiXiuPlate::rollAndUncover(QList<int> dice, bool isByHand, Action onCovered, Action onRevealed)
{
    if (isActive())
        AudioManager::PlaySound(SoundGroup::Sound, SoundType::ShakeDices);
    // Under the bowl the last turn is never seen, so the roll must not come to rest on the result before it.
    const Tween roll = diceTray->roll(dice);
    co_await roll.ease(isByHand ? Ease::Linear : Ease::OutQuad);
    objXoay->setVisible(false);
    // Automatic opening skips this block, so onCovered is not called and onRevealed follows the
    // roll directly. By hand, onRevealed comes 7 seconds after the bowl goes down.
    if (isByHand) {
        batDrag->cover();
        hideBettingTime();
        runIfSet(onCovered);
        co_await seconds(forcedOpeningDelay);
        batDrag->lift();
    }
    runIfSet(onRevealed);
}

void TaiXiuPlate::showSum(qint64 sum)
{
    txtTXResult->setText(QString::number(sum));
    objResult->setVisible(true);
}

void TaiXiuPlate::showBettingTime(int secondsLeft)
{
    txtCountDownTime->SetNumber(twoDigits(secondsLeft));
    txtCountDownTime->setVisible(true);
    txtCountDownTimeSmall->setVisible(false);
    objResult->setVisible(false);
}

void TaiXiuPlate::showWaitingTime(int secondsLeft)
{
    txtCountDownTimeSmall->setText("00:" + twoDigits(secondsLeft));
    txtCountDownTimeSmall->setVisible(true);
}

void TaiXiuPlate::hideCountdowns()
{
    txtCountDownTime->setVisible(false);
    txtCountDownTimeSmall->setVisible(false);
}

void TaiXiuPlate::ShowStepTitle(const QString& title)
{
    txtStepText->setText(title);
    // An earlier title may still have its fade-out pending, which would take the new text away too
    // soon.
    tween::killAll(txtStepText);
    tween::fadeTo(txtStepText, 1, titleFadeTime).onComplete([this] {
        tween::fadeTo(txtStepText, 0, titleFadeTime).delay(titleTime);
    });
}
