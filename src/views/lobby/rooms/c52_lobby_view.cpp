/*
 * Offers a fixed row of stakes for one card game and loads that game's scene when the balance
 * covers the chosen stake often enough. A player who falls short is offered the shop instead.
 * SetGame decides which game a tap on a stake leads to.
 */
#include "views/lobby/rooms/c52_lobby_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "session/scene_loading.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/rooms/room_admission.h"

namespace {
constexpr Money stakes[] = {100, 500, 1'000, 5'000, 10'000, 50'000, 100'000, 500'000};
// The balance must hold this many stakes: a stake of 1,000 asks for 40,000.
constexpr int betMultiply = 40;
} // namespace

void C52LobbyView::AwakeView()
{
    btnOutRoom->onClick.add(this, &C52LobbyView::OnBtnOutRoomClicked);
    for (const Money bet : stakes)
        m_stakes.spawn(stakeGroup)->bind({bet, MoneyType::Main}, {this, &C52LobbyView::OnBtnRoomClicked});
}

void C52LobbyView::SetGame(GameEnum game)
{
    gameId = game;
    // Only this game sets a title here; for others the label keeps its text.
    if (game == GameEnum::TLMN)
        lbGameTitle->setText(LanguageManager::LoadKey("GAME_NAME_TLMN", "TEANG LENG"));
}

void C52LobbyView::OnBtnRoomClicked(Money bet)
{
    const std::optional<User>& user = clientConfigs().User;
    if (user && shortfallToEnter(user->money(), bet, betMultiply) == 0) {
        // Stored before the scene starts loading, so the chosen stake is already in place when the
        // game comes up.
        clientConfigs().ODDS = bet;
        if (const GameEntry* game = Games::find({gameId}))
            loadScene(game->bundle, game->asset);
        return;
    }
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = formatText(LanguageManager::LoadKey("ANNOUNCEMENT_NOT_ENOUGH_CHARGING"), serverConfigs().Gold),
        .okCallback = {this, [] { Screens::open(ScreenName::shop); }},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING"),
        .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING_LATER"),
    });
}

void C52LobbyView::OnBtnOutRoomClicked()
{
    // Hidden first, so that whoever handles onClosed finds the picker already gone.
    setVisible(false);
    onClosed.fire();
}
