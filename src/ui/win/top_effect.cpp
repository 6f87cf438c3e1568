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
        effect->setTransformOrigin(TopLeft);
        connect(effect, &GetMoneyEffect::showingChanged, this, &TopEffect::layOut);
        connect(effect, &GetMoneyEffect::shownChanged, this, &TopEffect::dim);
    }
    connect(this, &QQuickItem::widthChanged, this, &TopEffect::layOut);
    layOut();
}

void TopEffect::layOut()
{
    // The effects that show stand side by side in their order, centred on the row's centre, and shrink together to the
    // overlays' width. One that is over keeps the place and scale it had, since moving it moves every item inside it;
    // for the same reason the row itself never moves or scales, each effect that shows being placed and scaled alone.
    double width = 0;
    double height = 0;
    for (const GetMoneyEffect* effect : effects()) {
        if (effect->isShowing()) {
            width += effect->width();
            height = std::max(height, effect->height());
        }
    }
    const double scale = width > this->width() ? this->width() / width : 1;
    const QPointF centre(row->width() / 2, row->height() / 2);
    double x = 0;
    for (GetMoneyEffect* effect : effects()) {
        if (!effect->isShowing())
            continue;
        effect->setScale(scale);
        effect->setPosition(centre + scale * (QPointF(x, 0) - QPointF(width / 2, height / 2)));
        x += effect->width();
    }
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
