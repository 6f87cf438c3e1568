// The stake picker of a card game: it admits a player who has enough money, and loads the game's scene.
#pragma once

#include "config/game_helper.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"
#include "views/lobby/rooms/room_by_bet_view.h"

// The lobby shows it in place of its games, and brings them back when it is closed.
class C52LobbyView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetGame(GameEnum game);
    void OnBtnRoomClicked(Money bet);

    Event<> onClosed;

protected:
    void AwakeView() override;

private:
    void OnBtnOutRoomClicked();

    Ref<Label> lbGameTitle{this, "cardGameTitle"};
    Ref<> stakeGroup{this, "stakes"};
    Ref<UIButton> btnOutRoom{this, "leaveCardRooms"};

    Pool<RoomByBetView> m_stakes;
    GameEnum gameId = GameEnum::TLMN;
};
