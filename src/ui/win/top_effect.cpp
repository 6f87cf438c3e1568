#include "ui/win/top_effect.h"

#include "ui/sound/audio_manager.h"

namespace {

void celebrate(GetMoneyEffect* effect, Money winMoney, const QString& sound = "BigWin")
{
    if (winMoney < 0)
        return; // no win, whatever the server says
    effect->ShowEffect(winMoney);
    AudioManager::PlaySoundInGroup("Sound", sound);
}

} // namespace

void TopEffect::ShowPotEffect(Money winMoney)
{
    qCritical("ShowPotEffect %lld", static_cast<long long>(winMoney));
    celebrate(Instance().pot, winMoney, "Jackpot");
}

void TopEffect::ShowThangToEffect(Money winMoney)
{
    celebrate(Instance().thangTo, winMoney);
}

void TopEffect::ShowTrungLonEffect(Money winMoney)
{
    celebrate(Instance().trungLon, winMoney);
}

void TopEffect::ShowTrungSieuLonEffect(Money winMoney)
{
    celebrate(Instance().trungSieuLon, winMoney);
}
