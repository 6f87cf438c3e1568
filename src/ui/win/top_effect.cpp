#include "ui/win/top_effect.h"

#include "ui/sound/audio_manager.h"

#include <algorithm>

namespace {

void celebrate(GetMoneyEffect* effect, Money winMoney, const QString& sound = "BigWin")
{
    if (winMoney < 0)
        return; // no win, whatever the server says
    effect->ShowEffect(winMoney);
    AudioManager::PlaySoundInGroup("Sound", sound);
}

} // namespace

void TopEffect::onCreated()
{
    for (GetMoneyEffect* effect : effects()) {
        connect(effect, &QQuickItem::implicitWidthChanged, this, &TopEffect::layOut);
        connect(effect, &QQuickItem::implicitHeightChanged, this, &TopEffect::layOut);
        connect(effect, &GetMoneyEffect::shownChanged, this, &TopEffect::dim);
    }
    connect(this, &QQuickItem::widthChanged, this, &TopEffect::layOut);
    layOut();
}

void TopEffect::layOut()
{
    // An effect that shows stands at its width after those before it that show; one that is hidden keeps the place and
    // size it had, since moving it, or letting it shrink to its hidden width, moves every item inside it.
    double width = 0;
    double height = 0;
    for (GetMoneyEffect* effect : effects()) {
        height = std::max(height, effect->implicitHeight());
        if (effect->implicitWidth() <= 0)
            continue;
        effect->setPosition({width, 0});
        effect->setSize({effect->implicitWidth(), effect->implicitHeight()});
        width += effect->implicitWidth();
    }
    if (width > 0 || row->width() <= 0)
        row->setSize({width, height});
    row->setScale(row->width() > this->width() ? this->width() / row->width() : 1);
}

void TopEffect::dim()
{
    double shown = 0;
    for (const GetMoneyEffect* effect : effects())
        shown = std::max(shown, effect->shown());
    dimmer->setOpacity(0.8 * shown);
}

void TopEffect::DrawAhead()
{
    for (const GetMoneyEffect* effect : Instance().effects())
        effect->drawAhead();
}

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
