/*
 * Spin lifts the slot and then loops the strip of backs; SetCardImage sets the face, hides the
 * strip and lowers the slot again. Both work on the same two sets of tweens, the slot's and the
 * strip's, so each kills what is still running before it starts its own.
 */
#include "games/longho/long_ho_card_slot.h"

namespace {
constexpr double liftTime = 0.1;
constexpr double lift = 15;
constexpr double rollTime = 1;
} // namespace

void LongHoCardSlot::onCreated()
{
    for (Picture* back : stripBacks.all())
        LoadAssetBundle::LoadSprite(back, "card", "card_back");
    cardSprite->showBack();
}

void LongHoCardSlot::Spin()
{
    tween::killAll(this);
    m_isSpinning = true;
    tween::offsetTo(this, {0, lift}, liftTime).onComplete([this] {
        cardSpin->setVisible(true);
        tween::killAll(stripRoll);
        // One loop moves the strip by half its height, so the jump back to 0 stays unseen only
        // while both halves look alike.
        const double rollHeight = stripRoll->height() / 2;
        tween::value(stripRoll, 0, 1, rollTime,
                     [this, rollHeight](double value) { stripRoll->setY(-value * rollHeight); })
            .ease(Ease::Linear)
            .loops(Tween::endless);
    });
}

void LongHoCardSlot::SetCardImage(const QString& name)
{
    const std::optional<Card> card = Card::fromWire(name);
    card ? cardSprite->SetCardImage(*card) : cardSprite->showBack();
    stopSpin();
    cardSpin->setVisible(false);
    // A lift still under way would otherwise complete and show the strip again over the face.
    tween::killAll(this);
    tween::offsetTo(this, {}, liftTime).ease(Ease::OutBack);
}

void LongHoCardSlot::stopSpin()
{
    m_isSpinning = false;
    tween::killAll(stripRoll);
}
