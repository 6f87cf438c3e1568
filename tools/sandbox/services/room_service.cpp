/*
 * Answers the lobby screens from fixed tables and passes on invitations and departures. Rooms are
 * not stored: each request builds a lobby's list again from its index and the stakes. Leaving a
 * table fires onLeave, through which the games take part, and only then replies.
 */
#include "sandbox/services/room_service.h"

#include "network/lbl.h"
#include "network/rom.h"
#include "network/tol.h"

namespace sandbox {

namespace {

const RoomByBetList stakes{.money = {100, 500, 1'000, 5'000, 10'000, 50'000, 100'000, 500'000},
                           .money_k = {100, 500, 1'000, 5'000, 10'000}};
const QStringList lobbyNames{"Bronze", "Silver", "Gold"};
constexpr int roomsPerLobby = 6;
constexpr int seatsPerRoom = 9;
constexpr int betsToEnter = 10;

// A lobby's id is its index, and each lobby starts one stake higher than the one before.
QList<Room> roomsOf(int lobby)
{
    QList<Room> rooms;
    for (int i = 0; i < roomsPerLobby; ++i) {
        // Lobby 1 with i = 2 gives 2 * 100 + 2 + 1 = 203, so ids stay distinct between lobbies
        // while a lobby has fewer than 100 rooms.
        const int id = (lobby + 1) * 100 + i + 1;
        // The highest index is 2 + 5 = 7, the last of the eight stakes; another lobby or more
        // rooms per lobby need more stakes, or this reads past the end.
        const Money bet = stakes.money[lobby + i];
        // Entry takes ten bets: 1'000 at a bet of 100.
        rooms.append(
            Room{{id, QString("Room %1").arg(id), seatsPerRoom, bet, bet * betsToEnter, QString::number(lobby)}});
    }
    return rooms;
}

} // namespace

RoomService::RoomService(Sandbox& sandbox) : Service(sandbox)
{
    serveLists();
    serveRooms();
}

void RoomService::serveLists()
{
    sandbox.game.on<LBL0_Request>("lbl", 0, [this](const Call& call, const LBL0_Request& request) {
        LBL0_Response response{.online = int(playersOnline().size())};
        for (const QString& name : lobbyNames)
            response.data.append(RoomLobby{QString::number(response.data.size()), name, request.gameId});
        call.reply(response);
    });
    sandbox.game.on<ROL0_Request>("rol", 0, [](const Call& call, const ROL0_Request& request) {
        bool isNumber = false;
        const int lobby = request.lobbyId.toInt(&isNumber);
        // toInt() gives 0 for text that is no number, which would pass for the first lobby without
        // the flag.
        if (isNumber && lobby >= 0 && lobby < lobbyNames.size())
            call.reply(roomsOf(lobby));
        else
            call.fail(GameServer::refused, "No such lobby");
    });
    sandbox.game.on<ROL1_Request>("rol", 1, [](const Call& call, const ROL1_Request& request) {
        call.reply(request.moneyType == MoneyType::Main ? stakes.money : stakes.money_k);
    });
}

void RoomService::serveRooms()
{
    GameServer& game = sandbox.game;
    game.onPlayer<ROM1_Request>("rom", 1, [this](const Call& call, Account&, const ROM1_Request& request) {
        onLeave.fire(call.connection, request.roomId);
        call.reply(OkResponse{true});
    });
    game.onPlayer<ROM8_Request>("rom", 8, [this](const Call& call, Account& account, const ROM8_Request& request) {
        onLeave.fire(call.connection, request.roomId);
        // Read after the leave handlers have been fired, unlike "rom" 1, which answers with a bare
        // confirmation.
        call.reply(account.user);
    });
    game.onPlayer<ROM3_Request>("rom", 3, [this](const Call& call, Account& host, const ROM3_Request& request) {
        const QString message = QString("%1 invites you to table %2").arg(host.user.displayName).arg(request.roomId);
        for (Connection* guest : playersOnline()) {
            // Compares accounts rather than connections, so the host's other connections get no
            // invitation either.
            if (guest->account != &host) {
                guest->push("rom", 3,
                            ROM3_Push{host.user.userId, guest->account->user.userId, message, request.gameId,
                                      int(request.roomId), request.seatId, request.moneyType});
            }
        }
        call.reply(OkResponse{true});
    });
    game.on<TolRequest>("tol", 0, [](const Call& call, const TolRequest&) { call.reply(TolResponse()); });
}

QList<Connection*> RoomService::playersOnline() const
{
    QList<Connection*> players = sandbox.game.connections();
    // Callers rely on this: the invitation loop reads each guest's account without testing it for
    // null.
    players.removeIf([](const Connection* connection) { return !connection->account; });
    return players;
}

} // namespace sandbox
