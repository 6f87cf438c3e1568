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
    m_reveal.stopAll();
    diceTray->hide();
    batDrag->hide();
    objResult->setVisible(false);
    objXoay->setVisible(true);
    hideCountdowns();
}

void TaiXiuPlate::showDice(const QList<int>& dice)
{
    showEmpty();
    diceTray->showAtRest(dice);
    objXoay->setVisible(false);
}

void TaiXiuPlate::reveal(const QList<int>& dice, Action onRevealed)
{
    showEmpty();
    m_reveal.start(rollAndUncover(dice, std::move(onRevealed)));
}

Routine TaiXiuPlate::rollAndUncover(QList<int> dice, Action onRevealed)
{
    if (isActive())
        AudioManager::PlaySound(SoundGroup::Sound, SoundType::ShakeDices);
    // Under the bowl the last turn is never seen, so the roll must not come to rest on the result before it.
    const Tween roll = diceTray->roll(dice);
    co_await roll.ease(isAutoOpenBowl ? Ease::OutQuad : Ease::Linear);
    objXoay->setVisible(false);
    if (!isAutoOpenBowl) {
        batDrag->cover();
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
    txtCountDownTime->SetNumber(twoDigits(std::min(secondsLeft, 99)));
    txtCountDownTime->setVisible(true);
    txtCountDownTimeSmall->setVisible(false);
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
    tween::killAll(txtStepText);
    tween::fadeTo(txtStepText, 1, titleFadeTime).onComplete([this] {
        tween::fadeTo(txtStepText, 0, titleFadeTime).delay(titleTime);
    });
}
