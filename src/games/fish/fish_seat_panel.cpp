/*
 * Writes a seat's figures into labels found by name plus seat number, so one class serves every
 * seat. SetInfoUser resets the panel for a new occupant, and the smaller setters then change one
 * figure each. Effects show at once and are hidden by timers, each with its own handle so that
 * restarting one leaves the others alone.
 */
#include "games/fish/fish_seat_panel.h"

#include "core/string_class.h"
#include "ui/labels/tween_label_view.h"
#include "views/common/player/display_name.h"

void FishSeatPanel::SetInfoUser(const QString& name, std::optional<int> vip, Money xu, Money bet, bool isOwn,
                                const QString& tag)
{
    part("seatHighScore")->setVisible(false);
    part("seatJackpot")->setVisible(false);
    m_hideHighScore.stop();
    m_hideJackpot.stop();
    part<Label>("seatName")->setText(display_name::shortened(name));
    part<Label>("seatTag")->setText(tag);
    SetVip(vip);
    m_xu = xu;
    TweenLabelView::SetValue(coinLabel(), xu);
    SetInfoUserBulletType(bet);
    // An earlier timer would otherwise hide the mark too soon when the player is seated again
    // within three seconds.
    m_hideYouHere.stop();
    part("seatYouHere")->setVisible(isOwn);
    if (isOwn)
        m_hideYouHere = after(youHereSeconds, [this] { part("seatYouHere")->setVisible(false); });
}

void FishSeatPanel::SetVip(std::optional<int> vip)
{
    // No level blanks the label, while level 0 still reads VIP 0.
    part<Label>("seatVip")->setText(vip ? "VIP " + QString::number(*vip) : QString());
}

void FishSeatPanel::SetInfoUserXu(Money xu)
{
    // Stored before the count runs, so GetXu gives the new figure while the label is still moving.
    m_xu = xu;
    TweenLabelView::Tween(coinLabel(), xu, countSeconds);
}

void FishSeatPanel::SetInfoUserBulletType(Money bet)
{
    part<Label>("seatBet")->setText(StringClass::FormatFormMoney(bet));
}

void FishSeatPanel::ShowHighScoreEffect(Money amount)
{
    part<Label>("seatHighScoreAmount")->setText(StringClass::FormatFormMoney(amount));
    showFor("seatHighScore", highScoreSeconds, m_hideHighScore);
}

void FishSeatPanel::ShowJackpotEffect(Money amount)
{
    part<Label>("seatJackpotAmount")->setText(StringClass::FormatFormMoney(amount));
    showFor("seatJackpot", jackpotSeconds, m_hideJackpot);
}

void FishSeatPanel::showFor(const char* name, double seconds, RoutineHandle& hider)
{
    // A new one keeps it up for as long again from now.
    QQuickItem* effect = part(name);
    // Without this, a second high score 1.5 s after the first would vanish after 0.5 s.
    hider.stop();
    effect->setVisible(true);
    effect->setScale(0.6);
    tween::scaleTo(effect, 1, 0.35).ease(Ease::OutBack);
    hider = after(seconds, [effect] { effect->setVisible(false); });
}

void FishSeatPanel::onDeactivated()
{
    TweenLabelView::ClearValue(coinLabel());
}
