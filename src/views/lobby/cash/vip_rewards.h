// The VIP reward levels with the claim of the player's own, and the player's past top-ups.
#pragma once

#include "controllers/api/tra.h"
#include "platform/social_network.h"
#include "ui/lists/content_management.h"
#include "views/common/tables/table.h"
#include "views/lobby/cash/vip_item_view.h"

class VipGroupView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    void OnBtnItemClick(const Vip& level);
    // Shares the game's page on the social network, logging in first when there is no session.
    void OnBtnShareClicked();
    void onShared(const SocialNetwork::Result& result);
    Routine announceShared();
    void endShare();

    ContentManagement<Vip, VipItemView> list{this, "vipLevels"};
    VipApi vipApi{this};
    VipReceiveApi vipReceiveApi{this, [](const VipReceiveResponse&) {}};
    bool m_sharing = false; // from the tap to the network's answer
};

class CashInHistoryView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static Columns<CashInHistory> columns();

protected:
    void onActivated() override;

private:
    Table<CashInHistory> list{this, "cashInHistory", columns()};
};
