// Shows the logged-in player's names, balances and standing in whichever of its labels the layout has.
#pragma once

#include "engine/widgets/label.h"
#include "network/user.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

// Subclasses change what is shown by overriding SetUserInfo or UpdateUserMoney, while the
// registration for broadcasts stays in this class. Labels held by OptionalRef may be absent from a
// layout and are tested before use.
class UserLobbyInfoView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DisplayFormat moneyFormat MEMBER moneyFormat)

public:
    enum DisplayFormat { Short, Full };
    Q_ENUM(DisplayFormat)

    void UpdateUserInfo() { SetUserInfo(loggedInUser()); }

protected:
    void AwakeView() override;
    void onActivated() override;

    // Gets an empty optional when nobody is logged in, so an override has to handle that case too.
    virtual void SetUserInfo(const std::optional<User>& user);
    // Shows the amount, and of the two currency groups the one that it belongs to.
    void SetMoneyKim(Money cash, int moneyType, DisplayFormat format);

    // Read at each write of a balance, so a changed format shows with the next update.
    DisplayFormat moneyFormat = Full;
    // Open to subclasses, unlike the other labels.
    OptionalRef<Label> vip{this, "vipName"};

private:
    // Virtual though private: a subclass can replace the reaction to a money broadcast and still
    // call SetMoneyKim, for instance with another format.
    virtual void UpdateUserMoney(Money cash, int moneyType) { SetMoneyKim(cash, moneyType, moneyFormat); }

    Ref<Label> displayName{this, "displayName"};
    Ref<Label> money{this, "money"};
    Ref<Label> moneyK{this, "moneyK"};
    OptionalRef<Label> userName{this, "accountName"};
    OptionalRef<Label> userId{this, "userId"};
    OptionalRef<Label> level{this, "level"};
    OptionalRef<Label> vipLevel{this, "vipLevel"};
    OptionalRef<Label> vipPoint{this, "vipPoint"};
    OptionalRef<Label> phone{this, "phone"};
    OptionalRef<Label> joinDateText{this, "joinDateText"};
    OptionalRef<Label> joinDate{this, "joinDate"};
    OptionalRef<Label> clan{this, "clan"};
    // After SetMoneyKim one of these two is visible and the other hidden.
    OptionalRef<> objKim{this, "objKim"};
    OptionalRef<> objKimK{this, "objKimK"};
    OptionalRef<UIButton> btnCashIn{this, "openCashIn"};
    OptionalRef<UIButton> btnBuySilver{this, "openBuySilver"};
};
