// The player card, which has room for one currency: it shows the one that changed last.
#pragma once

#include "views/common/player/user_lobby_info_view.h"

class LobbyUserInfoView : public UserLobbyInfoView {
    Q_OBJECT
    QML_ELEMENT

private:
    void SetUserInfo(const std::optional<User>& user) override
    {
        if (user)
            UpdateUserMoney(user->money_k(), MoneyType::Second);
        UserLobbyInfoView::SetUserInfo(user);
        if (!user && vip)
            vip->setText("Vip ");
    }
    void UpdateUserMoney(Money cash, int moneyType) override { SetMoneyKim(cash, moneyType, Short); }
};
