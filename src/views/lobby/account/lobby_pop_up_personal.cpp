#include "views/lobby/account/lobby_pop_up_personal.h"

#include "hub/lobby.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/scene_manager.h"

void LobbyPopUpPersonal::AwakeView()
{
    tabCaNhan->onClick.add(this, [this] { OnBtnCaNhanClicked(); });
    tabChangeInfo->onClick.add(this, [this] { OnBtnChangeInfoClicked(); });
    btnChangeAvatar->onClick.add(this, [this] { showContent(objChangeAvatar); });
    objChangeAvatar->onBack.add(this, [this] { showContent(objCaNhan); });

    const std::pair<UIButton*, QString> ways[] = {{tabVIP, ScreenName::vip},
                                                  {tabGiftCode, ScreenName::giftCode},
                                                  {btnVault, ScreenName::vault},
                                                  {btnHistory, ScreenName::userHistory}};
    for (const auto& [button, screen] : ways) {
        button->setVisible(Screens::has(screen));
        button->onClick.add(this, [this, screen] { leaveFor(screen); });
    }
    btnLogout->onClick.add(this, &LobbyPopUpPersonal::logOut);
}

void LobbyPopUpPersonal::OnBtnCaNhanClicked()
{
    if (!isVisible())
        ShowDialog();
    tabCaNhan->setOn(true);
    showContent(objCaNhan);
}

void LobbyPopUpPersonal::OnBtnChangeInfoClicked(ChangeUserInfoView::Tab tab)
{
    if (!isVisible())
        ShowDialog();
    tabChangeInfo->setOn(true);
    objChangeInfo->showTab(tab);
    showContent(objChangeInfo);
}

void LobbyPopUpPersonal::showContent(QQuickItem* content)
{
    for (QQuickItem* each : {objCaNhan.get(), static_cast<QQuickItem*>(objChangeAvatar.get()),
                             static_cast<QQuickItem*>(objChangeInfo.get())})
        each->setVisible(each == content);
}

void LobbyPopUpPersonal::leaveFor(const QString& screen)
{
    ForceHide();
    Screens::open(screen);
}

void LobbyPopUpPersonal::logOut()
{
    ForceHide();
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->logOut();
}
