/*
 * Plays the show as one routine: reset and hide the banner, wait, fade it in while the target pops
 * and the amount counts up, hold, then hide it again. What shown() reports rests on both
 * m_isShowing and the banner's opacity, so a change of either emits shownChanged().
 */
#include "ui/win/get_money_effect.h"

#include "core/string_class.h"
#include "engine/widgets/drawn_at_size.h"

namespace {

constexpr double leadInSeconds = 0.3;
constexpr double fadeSeconds = 0.3;
constexpr double countSeconds = 1;
// Counted from the start of the fade-in, so the count has to fit inside it: the full amount then
// stands for 3 - 1 = 2 seconds.
constexpr double shownSeconds = 3;
constexpr double popSeconds = 0.5;
constexpr double popFromScale = 0.4;

} // namespace

void GetMoneyEffect::onCreated()
{
    connect(groupCanvas, &QQuickItem::opacityChanged, this, [this] {
        if (m_isShowing)
            emit shownChanged();
    });
}

void GetMoneyEffect::ShowEffect(Money winMoney)
{
    // A negative amount is no win, and would read "+-".
    if (winMoney < 0)
        return;
    // Routine and tweens are stopped separately. A tween left from an earlier call would go on
    // writing its opacity, scale or amount over the values that the new show starts from.
    m_showing.stopAll();
    for (const QObject* part : std::initializer_list<QObject*>{groupCanvas, target, textValue})
        tween::killAll(part);
    m_showing.start(IEShowEffect(winMoney));
}

void GetMoneyEffect::drawAhead() const
{
    // Over, the pictures are still laid out at the size that they show in.
    for (const DrawnAtSize* drawn : groupCanvas->findChildren<DrawnAtSize*>())
        drawn->drawAhead();
}

Routine GetMoneyEffect::IEShowEffect(Money winMoney)
{
    groupCanvas->setOpacity(0);
    textValue->setText("0");
    target->setScale(popFromScale);
    setShowing(true);
    co_await seconds(leadInSeconds);

    tween::fadeTo(groupCanvas, 1, fadeSeconds);
    tween::scaleTo(target, 1, popSeconds).ease(Ease::OutBack);
    tween::integer(textValue, 0, winMoney, countSeconds,
                   [this](Money counted) { textValue->setText(u'+' + StringClass::FormatFormMoney(counted)); });
    co_await seconds(shownSeconds);

    groupCanvas->setOpacity(0);
    setShowing(false);
}

void GetMoneyEffect::setShowing(bool showing)
{
    // A show that is started again midway finds the flag already set, so the burst and sparks
    // carry on and neither signal is emitted here.
    if (std::exchange(m_isShowing, showing) == showing)
        return;
    burst->setTurning(showing);
    sparks->setSparkling(showing);
    emit showingChanged();
    emit shownChanged();
}
