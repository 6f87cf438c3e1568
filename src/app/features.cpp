/*
 * Calls the registration of each part of the program, one after another, and keeps no state of its
 * own. A new feature needs its include and its call here. Client's constructor runs it after the
 * settings, the language and the configuration are in place.
 */
#include "app/features.h"

#include "games/bautom/bau_tom_feature.h"
#include "games/fish/fish_feature.h"
#include "games/longho/long_ho_feature.h"
#include "games/minigames/minigames_feature.h"
#include "games/slots/fruit/fruit_feature.h"
#include "games/slots/offline/lobby_all_view.h"
#include "games/slots/slot_machines_feature.h"
#include "games/taixiu/tai_xiu_feature.h"
#include "games/tienlen/tien_len_feature.h"
#include "games/tulinh/tu_linh_feature.h"
#include "games/xdm/xdm_feature.h"
#include "games/xocdia/xoc_dia_feature.h"
#include "hub/launcher/mini_game_view.h"
#include "session/session_feature.h"
#include "views/common/register_panels.h"
#include "views/lobby/account/account_screens.h"
#include "views/lobby/cash/cash_screens.h"
#include "views/lobby/lobby_feature.h"
#include "views/lobby/login/display_name_screens.h"
#include "views/lobby/player_services.h"
#include "views/lobby/rooms/room_screens.h"
#include "views/lobby/social/social_feature.h"

// Has to be done before Client::start, which loads the Splash scene by its name: scenes are found
// by what was registered, so a feature left out here cannot be opened.
void registerFeatures()
{
    registerSession();
    registerPanels();
    registerDemoHall();
    MiniGameView::registerScreen();
    registerLobby();
    registerDisplayNameScreens();
    registerAccountScreens();
    registerCashScreens();
    registerPlayerServices();
    registerRoomScreens();
    registerTaiXiu();
    registerTienLen();
    registerLongHo();
    registerXocDia();
    registerXdm();
    registerSocial();
    registerMiniGames();
    registerSlotMachines();
    registerFish();
    registerBauTom();
    registerTuLinh();
    registerFruitMachines();
}
