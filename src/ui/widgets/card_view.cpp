/*
 * Turns a card into a sprite name and shows it, at once or through one of two coroutines. A flip
 * drives m_turn to 1, changes the sprite while the card is edge on, and brings it back to 0. A
 * spin lifts the picture, runs m_strip while m_isSpinning is set, and drops it again.
 */
#include "ui/widgets/card_view.h"

#include "engine/tween.h"

namespace {

constexpr double liftTime = 0.1;
constexpr double lift = 15;
constexpr double stripRuns = 3;

} // namespace

QString CardView::spriteOf(const Card& card)
{
    // Number 13 of type 3 gives card_13_3, while number 14 or type 4 gives the back.
    const bool exists = card.CardNumber >= 1 && card.CardNumber <= 13 && card.CardType >= 0 && card.CardType <= 3;
    return exists ? QString("card_%1_%2").arg(card.CardNumber).arg(card.CardType) : QString("card_back");
}

void CardView::show(const QString& sprite)
{
    // Keeps the common name even where m_back differs, because flip() compares it with what
    // spriteOf() returns.
    m_current = sprite;
    LoadAssetBundle::LoadSprite(cardSprite, m_bundle, sprite == u"card_back" ? m_back : sprite);
}

Routine CardView::flipTo(Card card)
{
    return flip(spriteOf(card));
}

Routine CardView::flipToBack()
{
    return flip("card_back");
}

Routine CardView::flip(QString sprite)
{
    if (sprite == m_current)
        co_return;
    const auto turnTo = [this](double turn) {
        setTurn(turn);
        if (m_flipLift != 0)
            cardSprite->setY(-m_flipLift * turn);
    };
    // Starts from the present turn, so that a card already partly turned does not jump.
    const Tween edgeOn = tween::value(this, m_turn, 1, m_flipHalf, turnTo);
    co_await edgeOn;
    show(sprite);
    const Tween faceOn = tween::value(this, 1, 0, m_flipHalf, turnTo);
    co_await faceOn;
}

Routine CardView::spinTo(Card card, double stripSeconds)
{
    const Tween up = tween::value(this, 0, -lift, liftTime, [this](double y) { cardSprite->setY(y); });
    co_await up;
    m_isSpinning = true;
    emit stripChanged();
    show(spriteOf(card));
    const Tween run =
        tween::value(this, 0, stripRuns, stripSeconds, [this](double at) { setStrip(at); }).ease(Ease::Linear);
    co_await run;
    m_isSpinning = false;
    // Its signal also announces that isSpinning is now false.
    setStrip(0);
    const Tween down =
        tween::value(this, -lift, 0, liftTime, [this](double y) { cardSprite->setY(y); }).ease(Ease::OutBack);
    co_await down;
}

void CardView::setTurn(double turn)
{
    m_turn = turn;
    emit turnChanged();
}

void CardView::setStrip(double strip)
{
    m_strip = strip;
    emit stripChanged();
}
