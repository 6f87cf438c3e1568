#include "views/lobby/account/account_screens.h"

#include "hub/screen_names.h"
#include "hub/screens.h"
#include "views/lobby/account/change_pass_view.h"
#include "views/lobby/account/lobby_pop_up_personal.h"
#include "views/lobby/account/lobby_register_view.h"

void registerAccountScreens()
{
    Screens::add<LobbyRegisterView>(ScreenName::registration,
                                    [](LobbyRegisterView& view, const std::any&) { view.ShowPage(); });
    Screens::add<LobbyPopUpPersonal>(ScreenName::profile,
                                     [](LobbyPopUpPersonal& popup, const std::any&) { popup.OnBtnCaNhanClicked(); });
    Screens::add<LobbyPopUpPersonal>(ScreenName::changePassword, [](LobbyPopUpPersonal& popup, const std::any&) {
        popup.OnBtnChangeInfoClicked(ChangeUserInfoView::PasswordTab);
    });
    Screens::add<LobbyPopUpPersonal>(ScreenName::changePhone, [](LobbyPopUpPersonal& popup, const std::any&) {
        popup.OnBtnChangeInfoClicked(ChangeUserInfoView::PhoneTab);
    });
    Screens::add<ChangePassView>(newPasswordScreen, [](ChangePassView& view, const std::any& oldPassword) {
        view.SetOldPass(argumentOr<QString>(oldPassword));
        view.ShowDialog();
    });
}
