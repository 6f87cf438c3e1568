#include "sandbox/services/xdm_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

constexpr int keptResults = 120;
constexpr int resultsBefore = 60;
constexpr double botInterval = 0.9;
const QList<Money> botStakes{1'000, 10'000, 100'000};

QString perDoor(const std::function<Money(int door)>& value)
{
    QStringList items;
    for (int door = 1; door <= XDMDoor::count; ++door)
        items.append(QString("%1:%2").arg(door).arg(value(door)));
    return items.join(u'|');
}

QString facesText(const QList<int>& faces)
{
    QStringList pieces;
    for (const int face : faces)
        pieces.append(QString::number(face));
    return pieces.join(u'_');
}

} // namespace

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

int xdmRoadValue(const QList<int>& faces)
{
    const auto ones = int(std::ranges::count(faces, 1));
    return ones % 2 == 1 ? ones : 4 - ones;
}

XdmService::XdmService(Sandbox& sandbox) : Service(sandbox)
{
    for (int i = 0; i < resultsBefore; ++i) {
        QList<int> faces;
        for (int coin = 0; coin < 4; ++coin)
            faces.append(sandbox.random.between(0, 1));
        m_history.append(xdmRoadValue(faces));
    }
    sandbox.game.on<XDM1JointRequest>("xdm", 1, [this](const Call& call, const XDM1JointRequest&) {
        call.connection->rooms.insert(audience);
        call.reply(state(call.connection->account));
    });
    sandbox.game.on<XDM2LeaveRequest>("xdm", 2, [](const Call& call, const XDM2LeaveRequest&) {
        call.connection->rooms.remove(audience);
        call.reply(EmptyResponse());
    });
    sandbox.game.onPlayer<XDM5BetRequest>("xdm", 5, std::bind_front(&XdmService::bet, this));
    sandbox.time.every(botInterval, [this] {
        if (botsPlay && m_isBetting)
            letBotBet();
    });
    startRound();
}

void XdmService::startRound()
{
    ++m_round;
    m_stakes.clear();
    m_isBetting = true;
    m_phaseEndsAt = sandbox.time.milliseconds() + qint64(seconds.bet * 1000);
    const int serial = ++m_serial;
    sandbox.time.after(seconds.bet, [this, serial] {
        if (serial == m_serial)
            finishRound();
    });
    sandbox.game.push("xdm", 3, XDM3StartResponse{.mid = roundId(), .pt = qint64(seconds.bet * 1000)}, audience);
}

void XdmService::finishRound()
{
    m_isBetting = false;
    QList<int> faces = nextCoins.mid(0, 4);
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
    QList<Account*> bettors;
    for (const Stake& stake : m_stakes) {
        if (stake.account && !bettors.contains(stake.account))
            bettors.append(stake.account);
    }
    for (Account* account : bettors) {
        QStringList wins;
        Money staked = 0;
        Money paid = 0;
        for (int door = 1; door <= XDMDoor::count; ++door) {
            Money onDoor = 0;
            for (const Stake& stake : m_stakes)
                onDoor += stake.account == account && stake.door == door ? stake.amount : 0;
            if (onDoor == 0)
                continue;
            const Money win = won.contains(door) ? onDoor * (1 + rates[door - 1]) : 0;
            staked += onDoor;
            paid += win;
            wins.append(QString("%1:%2").arg(door).arg(win));
            round.plays.append({.userId = account->user.userId,
                                .displayName = account->user.displayName,
                                .bets = {{door, onDoor}},
                                .win = win - onDoor});
        }
        account->user.m += paid;
        const XDM11ResultUserResponse own{
            {.current_bet = staked, .win_value = paid, .money = account->user.m, .result_info = wins.join(u'|')}, {}};
        // A player who has bet is told even after he has closed the window.
        for (Connection* connection : sandbox.game.connections()) {
            if (connection->account == account)
                connection->push("xdm", 11, own);
        }
    }
    sandbox.service<PlayLog>().record(round);

    m_phaseEndsAt = sandbox.time.milliseconds() + qint64(seconds.afterResult * 1000);
    const int serial = ++m_serial;
    sandbox.time.after(seconds.afterResult, [this, serial] {
        if (serial == m_serial)
            startRound();
    });
}

XDM8Response XdmService::state(const Account* account) const
{
    const qint64 left = std::max<qint64>(m_phaseEndsAt - sandbox.time.milliseconds(), 0);
    return {.match_id = roundId(),
            .play_time = int(seconds.bet * 1000),
            .end_time = int(seconds.afterResult * 1000),
            .current_time = left / 1000,
            .game_state = m_isBetting ? 1 : 0,
            .total_bet_cell = cells(),
            .total_user_bet_cell = counts(),
            .total_self_bet_cell = account ? cells(account) : perDoor([](int) { return 0; }),
            .history = history()};
}

QString XdmService::cells(const Account* account) const
{
    return perDoor([&](int door) {
        Money sum = 0;
        for (const Stake& stake : m_stakes)
            sum += stake.door == door && (!account || stake.account == account) ? stake.amount : 0;
        return sum;
    });
}

QString XdmService::counts() const
{
    return perDoor([&](int door) { return Money(std::ranges::count(m_stakes, door, &Stake::door)); });
}

QString XdmService::history() const
{
    QStringList values;
    for (const int value : m_history)
        values.append(QString::number(value));
    return QString("%1|%2|%3").arg(roundId(), QString::number(m_history.size()), values.join(u','));
}

void XdmService::bet(const Call& call, Account& account, const XDM5BetRequest& request)
{
    if (!m_isBetting)
        return call.fail(GameServer::refused, "Betting is closed");
    if (request.betType < 1 || request.betType > XDMDoor::count || request.betValue <= 0)
        return call.fail(GameServer::refused, "That is not a valid bet");
    if (request.betValue > account.user.m)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    account.user.m -= request.betValue;
    m_stakes.append({&account, request.betType, request.betValue});
    call.reply(XDM5BetResponse{.user_id = account.user.userId,
                               .bet_value = request.betValue,
                               .money = account.user.m,
                               .bet_type = QString::number(request.betType),
                               .total_bet_cell = cells(),
                               .total_user_bet_cell = counts(),
                               .total_self_bet_cell = cells(&account)});
    const XDM6BetPushResponse other{.user_id = account.user.userId,
                                    .bet_value = request.betValue,
                                    .bet_type = QString::number(request.betType),
                                    .total_bet_cell = cells(),
                                    .total_user_bet_cell = counts()};
    for (Connection* connection : sandbox.game.connections(audience)) {
        if (connection != call.connection)
            connection->push("xdm", 6, other);
    }
}

void XdmService::letBotBet()
{
    const int door = sandbox.random.between(0, 9) < 7 ? sandbox.random.between(1, 2) : sandbox.random.between(3, 6);
    const Money amount = botStakes[sandbox.random.between(0, int(botStakes.size()) - 1)];
    m_stakes.append({nullptr, door, amount});
    sandbox.game.push("xdm", 6,
                      XDM6BetPushResponse{.user_id = botNames[sandbox.random.between(0, int(botNames.size()) - 1)],
                                          .bet_value = amount,
                                          .bet_type = QString::number(door),
                                          .total_bet_cell = cells(),
                                          .total_user_bet_cell = counts()},
                      audience);
}

} // namespace sandbox
