/*
 * Writes one user record into whichever labels the layout has, on creation, on activation and at
 * each user broadcast. A money broadcast takes a shorter path through UpdateUserMoney and rewrites
 * only the balance of its own currency. The buttons are wired once, in AwakeView.
 */
#include "views/common/player/user_lobby_info_view.h"

#include "core/broadcast.h"
#include "core/date_time_utils.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/language_manager.h"
#include "views/common/phone_mask.h"
#include "views/common/player/display_name.h"

namespace {

// Accepts null, so that SetUserInfo can pass optional labels without testing each one.
void show(Label* label, const QString& text)
{
    if (label)
        label->setText(text);
}

QString formatted(Money cash, UserLobbyInfoView::DisplayFormat format)
{
    return format == UserLobbyInfoView::Full ? StringClass::FormatFormMoney(cash) : StringClass::FormatShortMoney(cash);
}

} // namespace

void UserLobbyInfoView::AwakeView()
{
    UpdateUserInfo();
    Broadcast::RegisterUpdateMoney(this, &UserLobbyInfoView::UpdateUserMoney);
    Broadcast::RegisterUpdateUserInfo(this, &UserLobbyInfoView::UpdateUserInfo);
    if (btnBuySilver)
        Screens::bind(btnBuySilver, ScreenName::buySilver);
    if (btnCashIn) {
        btnCashIn->setVisible(Screens::has(ScreenName::cashIn));
        btnCashIn->onClick.add(this, [] {
            // Tested at the click and not while wiring, since the player may log in or out during
            // the life of the view.
            if (loggedInUser())
                Screens::open(ScreenName::cashIn);
        });
    }
}

void UserLobbyInfoView::onActivated()
{
    ViewBase::onActivated();
    UpdateUserInfo();
}

// Every label is written, also with an empty text, so that nothing of one player stays up for the next.
void UserLobbyInfoView::SetUserInfo(const std::optional<User>& loggedIn)
{
    // When nobody is logged in, a default User supplies the texts. The balances and the level test
    // loggedIn instead, because a default number would still be shown as a figure.
    const User user = loggedIn.value_or(User());
    show(displayName, display_name::shortened(user.displayName));
    show(userName, user.userName);
    show(userId, user.userId);
    show(money, loggedIn ? formatted(user.money(), moneyFormat) : "");
    show(moneyK, loggedIn ? formatted(user.money_k(), moneyFormat) : "");
    show(level, loggedIn ? QString::number(user.level) : "");
    show(vip, "Vip " + QString::number(user.vip));
    show(vipLevel, QString::number(user.vip));
    show(vipPoint, QString::number(user.vipPoint));
    show(phone, PhoneMask::masked(user.phone));
    show(clan, user.clan_name);
    show(joinDateText, LanguageManager::LoadKey("USER_TIME_REGISTER"));
    // A time of 0 would otherwise be shown as a date at the start of 1970.
    show(joinDate, user.created > 0 ? DateTimeUtils::FromUnixTime(user.created).toString("dd/MM/yyyy") : "");
}

void UserLobbyInfoView::SetMoneyKim(Money cash, int moneyType, DisplayFormat format)
{
    const bool isMain = moneyType == MoneyType::Main;
    // Any third currency is dropped here; without this it would be written into the moneyK label.
    if (!isMain && moneyType != MoneyType::Second)
        return;
    show(isMain ? money.get() : moneyK.get(), formatted(cash, format));
    // The groups are switched only here. SetUserInfo writes both balances and leaves the groups as
    // they are.
    if (objKim)
        objKim->setVisible(isMain);
    if (objKimK)
        objKimK->setVisible(!isMain);
}
