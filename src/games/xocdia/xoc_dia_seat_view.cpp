/*
 * Draws one seat from m_player, which is empty while nobody sits there. UpdateUser switches
 * between the empty and the taken look, and the money methods change the stored balance before the
 * label is redrawn from it. Chat bubbles and win effects come from pools handed in through
 * setPools; until then they are skipped.
 */
#include "games/xocdia/xoc_dia_seat_view.h"

#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "ui/language_manager.h"
#include "views/common/chat/chat_text.h"

using namespace xdg;

void XocDiaSeatView::onCreated()
{
    UIButton::onCreated();
    // Starts the seat in its empty look, before any player is known.
    UpdateUser(std::nullopt);
    Broadcast::RegisterUpdateMoney(this, [this](Money cash, int moneyType) {
        // The broadcast concerns the player's own account, so other seats ignore it, as does a
        // balance in a currency other than the one being bet.
        if (isOwn() && moneyType == clientConfigs().BetType)
            txtMoney->setText(StringClass::FormatFormMoney(cash));
    });
    Broadcast::RegisterUpdateVip(this, [this](int level) {
        if (isOwn())
            vipImageView->ShowVipImage(level);
    });
}

bool XocDiaSeatView::isOwn() const
{
    return m_player && clientConfigs().User && m_player->userId == clientConfigs().User->userId;
}

void XocDiaSeatView::UpdateStage(UserStage stage)
{
    // A taken seat offers neither button; UpdateUser has hidden both.
    if (m_player)
        return;
    // The house holds the dealer's seat while it is free; it is taken by asking, not by sitting down.
    const bool isDealerSeat = Index == XDSeat::MASTER;
    objInvite->setVisible(!isDealerSeat && stage != UserStage::VIEW);
    objSitdown->setVisible(!isDealerSeat && stage == UserStage::VIEW);
}

void XocDiaSeatView::UpdateUser(const std::optional<Player>& player)
{
    // Must be set before UpdateStage runs below, which returns early while a player is still
    // stored and would leave the freed seat without its buttons.
    m_player = player;
    emit changed();
    if (!player) {
        LogManager::LogNormal("Seat " + QString::number(Index) + " clear user");
        UpdateStage(clientConfigs().Stage);
        avatar->setVisible(false);
        // The dealer's seat keeps its name plate while free, to show the house; other free seats
        // hide theirs.
        objInfo->setVisible(Index == XDSeat::MASTER);
        txtUsername->setText(Index == XDSeat::MASTER ? LanguageManager::LoadKey("XOCDIA_HOUSE") : QString());
        txtMoney->setText({});
        vipImageView->ShowVipImage(0);
        return;
    }
    objInvite->setVisible(false);
    objSitdown->setVisible(false);
    objInfo->setVisible(true);
    txtUsername->setText(player->displayName);
    showMoney();
    avatar->setVisible(true);
    avatar->setAddress(player->avatar);
    vipImageView->ShowVipImage(player->vip);
}

void XocDiaSeatView::showMoney()
{
    if (m_player)
        txtMoney->setText(StringClass::FormatFormMoney(m_player->money));
}

// A late message about somebody who has left the seat is logged and dropped, so it cannot
// overwrite the balance of the next player.
void XocDiaSeatView::UpdateMoney(const Player& player, Money)
{
    if (!holds(player.userId)) {
        LogManager::LogNormal("Update wrong User");
        return;
    }
    m_player->money = player.money;
    showMoney();
}

void XocDiaSeatView::UpdateMoney(Money money)
{
    if (!m_player)
        return;
    m_player->money = money;
    showMoney();
}

void XocDiaSeatView::UpdatePlayerFinishGame(const PlayerResult& result, bool isShowGetMoneyAnim)
{
    // The balance is updated before the checks below, so it is right even when no effect is shown.
    // A result of 0 shows none; a loss does, with its negative amount.
    if (m_player) {
        m_player->money = result.money;
        showMoney();
    }
    if (!isShowGetMoneyAnim || result.winMoney == 0 || !m_effects)
        return;
    m_effects->spawn(this)->show(result.winMoney, *m_effects);
}

void XocDiaSeatView::ShowChat(const QString& message)
{
    if (ChatText::isEmoticon(message)) {
        // Only an emoticon of ours has a picture; any other code shows nothing.
        if (const QString picture = ChatText::emoticonPicture(message); !picture.isEmpty()) {
            // The earlier routine still has its hiding step ahead. Left running, it would remove a
            // second emoticon sent 2 seconds after the first when only half a second had passed.
            m_emoticon.stop();
            m_emoticon = start(showEmoticon(picture));
        }
        return;
    }
    if (m_bubbles)
        m_bubbles->spawn(this)->Show(message, *m_bubbles);
}

// The picture is taken by value because the routine goes on after ShowChat has returned and its
// local string is gone.
Routine XocDiaSeatView::showEmoticon(QString picture)
{
    emoticon->setSource(picture);
    emoticon->setVisible(true);
    emoticon->setScale(0.4);
    tween::scaleTo(emoticon, 1, 0.3).ease(Ease::OutBack);
    // The scaling is not awaited, so its 0.3 seconds count within these 2.5.
    co_await seconds(2.5);
    emoticon->setVisible(false);
}
