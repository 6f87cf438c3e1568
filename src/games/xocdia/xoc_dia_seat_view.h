// One seat of the Xoc Dia table, the dealer's seat 0 included: who sits there, his table balance, his chat and what
// he won. An empty seat offers to sit down, or to invite somebody to it. It is the seat's own button too.
#pragma once

#include "config/client_configs.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "games/xocdia/xoc_dia_lift.h"
#include "games/xocdia/xoc_dia_money_effect.h"
#include "network/inf.h"
#include "network/xdg.h"
#include "ui/pictures/avatar.h"
#include "ui/widgets/ui_button.h"
#include "views/common/chat/chat_popup_item.h"
#include "views/common/vip_image_view.h"

class XocDiaSeatView : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER Index NOTIFY changed)
    Q_PROPERTY(bool isHouse READ isHouse NOTIFY changed)

public:
    int seatIndex() const { return Index; }
    const std::optional<xdg::Player>& player() const { return m_player; }
    bool holds(const QString& userId) const { return m_player && m_player->userId == userId; }
    bool isOwn() const;
    // The dealer's seat while nobody holds it: the house deals.
    bool isHouse() const { return Index == xdg::XDSeat::MASTER && !m_player; }

    void UpdateStage(UserStage stage);
    void UpdateUser(const std::optional<xdg::Player>& player);
    void ClearPlayerData() { UpdateUser(std::nullopt); }
    // Whose money it is must match the seat.
    void UpdateMoney(const xdg::Player& player, Money totalMoneyBet);
    void UpdateMoney(Money money);
    void UpdatePlayerFinishGame(const xdg::PlayerResult& result, bool isShowGetMoneyAnim);
    void ShowChat(const QString& message);
    // Above the dimming layer, or onto a bought door, and back: a step back only from where it is now.
    void HighLight(QQuickItem* newParent) { m_lift.raiseTo(this, newParent); }
    void DisableHighLight(const QQuickItem* from) { m_lift.lowerFrom(this, from); }

    void setPools(Pool<ChatPopupItem>* bubbles, Pool<XocDiaMoneyEffect>* effects)
    {
        m_bubbles = bubbles;
        m_effects = effects;
    }

signals:
    void changed();

protected:
    void onCreated() override;

private:
    void showMoney();
    Routine showEmoticon(QString picture);

    Ref<Avatar> avatar{this, "avatar"};
    Ref<Label> txtUsername{this, "name"};
    Ref<Label> txtMoney{this, "money"};
    Ref<> objInfo{this, "info"};
    Ref<> objInvite{this, "invite"};
    Ref<> objSitdown{this, "sitDown"};
    Ref<Picture> emoticon{this, "emoticon"};
    Ref<VipImageView> vipImageView{this, "vip"};

    int Index = 0;
    std::optional<xdg::Player> m_player;
    Pool<ChatPopupItem>* m_bubbles = nullptr;
    Pool<XocDiaMoneyEffect>* m_effects = nullptr;
    RoutineHandle m_emoticon;
    XocDiaLift m_lift;
};
