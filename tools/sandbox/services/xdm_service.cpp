/*
 * Plays the rounds on top of MiniRoundService: settle tosses the coins, pushes the result and pays
 * the doors, while describe and tell supply what clients are sent. The same faces give both the
 * winning doors and the road value kept in m_history.
 */
#include "sandbox/services/xdm_service.h"

#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

constexpr int keptResults = 120;
constexpr int resultsBefore = 60;
const QList<Money> botStakes{1'000, 10'000, 100'000};

QString facesText(const QList<int>& faces)
{
    QStringList pieces;
    for (const int face : faces)
        pieces.append(QString::number(face));
    return pieces.join(u'_');
}

} // namespace

// Parity wins in every result, and all but two ones win a second door: three ones win Odd and
// ThreeOnes, two ones win just Even.
QList<int> xdmWinningDoors(const QList<int>& faces)
{
    const auto ones = int(std::ranges::count(faces, 1));
    QList<int> doors{ones % 2 == 0 ? XDMDoor::Even : XDMDoor::Odd};
    if (ones == 4)
        doors.append(XDMDoor::FourOnes);
    else if (ones == 0)
        doors.append(XDMDoor::FourZeros);
    else if (ones == 3)
        doors.append(XDMDoor::ThreeOnes);
    else if (ones == 1)
        doors.append(XDMDoor::ThreeZeros);
    return doors;
}

// Keeps the parity but mirrors the even counts: 0, 1, 2, 3 and 4 ones become 4, 1, 2, 3 and 0.
int xdmRoadValue(const QList<int>& faces)
{
    const auto ones = int(std::ranges::count(faces, 1));
    return ones % 2 == 1 ? ones : 4 - ones;
}

XdmService::XdmService(Sandbox& sandbox)
    : MiniRoundService(sandbox, {.code = audience,
                                 .doors = XDMDoor::count,
                                 .roundsBefore = 510'000,
                                 .seconds = {.bet = 20, .afterResult = 15}})
{
    for (int i = 0; i < resultsBefore; ++i) {
        QList<int> faces;
        for (int coin = 0; coin < 4; ++coin)
            faces.append(sandbox.random.between(0, 1));
        m_history.append(xdmRoadValue(faces));
    }
    startRound();
}

PlayedRound XdmService::settle()
{
    QList<int> faces = nextCoins.mid(0, 4);
    // Emptied once used, so that preset faces count for one round; missing ones are tossed.
    nextCoins.clear();
    while (faces.size() < 4)
        faces.append(sandbox.random.between(0, 1));
    const QList<int> won = xdmWinningDoors(faces);
    m_history.append(xdmRoadValue(faces));
    if (m_history.size() > keptResults)
        m_history.removeFirst();

    QStringList gates;
    for (const int door : won)
        gates.append(QString::number(door));
    sandbox.game.push("xdm", 4, XDM4ResultResponse{.result = facesText(faces), .gate_win = gates.join(u'|')}, audience);

    PlayedRound round{.gameId = "XDM", .roundId = roundId(), .results = faces, .resultText = facesText(faces)};
    payOut(round, [&](int door, Money onDoor) {
        // Doors count from 1 and rates from 0. A stake of 1,000 on door 3 returns 16,000: the
        // stake and 15 times as much.
        return Payout{.win = won.contains(door) ? onDoor * (1 + rates[door - 1]) : 0};
    });
    return round;
}

void XdmService::tell(Connection& connection, const mini_round::OwnWins& wins, Money) const
{
    connection.push("xdm", 11, XDM11ResultUserResponse{wins, {}});
}

void XdmService::describe(mini_round::State& state) const
{
    QStringList values;
    for (const int value : m_history)
        values.append(QString::number(value));
    state.history = QString("%1|%2|%3").arg(roundId(), QString::number(m_history.size()), values.join(u','));
}

void XdmService::letBotBet()
{
    // Doors 1 and 2 get 35% of the bets each, doors 3 to 6 get 7.5% each.
    const int door = sandbox.random.between(0, 9) < 7 ? sandbox.random.between(1, 2) : sandbox.random.between(3, 6);
    placeBotBet(door, botStakes[sandbox.random.between(0, int(botStakes.size()) - 1)]);
}

} // namespace sandbox
