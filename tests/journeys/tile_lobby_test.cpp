#include "support/journey.h"
#include "support/test_games.h"

class TileLobby : public Journey {};

TEST_F(TileLobby, Look)
{
    TestGames games{sandbox, registerExtras};
    startConnected();
    shot("tile_visitor");
    tap("openLogin");
    shot("tile_login");
    tap("close");
    logIn();
    wait(8);
    shot("tile_player");
}
