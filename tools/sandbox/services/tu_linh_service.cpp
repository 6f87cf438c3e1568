#include "sandbox/services/tu_linh_service.h"

#include "config/server_configs.h"
#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/statistics_service.h"

namespace sandbox {
namespace tu_linh {

Strength strengthOf(const QList<Card>& hand)
{
    Strength strength;
    int sum = 0;
    int faces = 0;
    for (const Card& card : hand) {
        sum += card.CardNumber < 10 ? card.CardNumber : 0;
        faces += card.CardNumber > 10 ? 1 : 0;
        const int value = card.CardNumber == 1 ? 14 : card.CardNumber;
        if (value > strength.topValue || (value == strength.topValue && card.CardType > strength.topSuit)) {
            strength.topValue = value;
            strength.topSuit = card.CardType;
        }
    }
    strength.points = sum % 10;
    const bool isTriple = hand.size() == handSize && std::ranges::all_of(hand, [&](const Card& card) {
                              return card.CardNumber == hand.first().CardNumber;
                          });
    strength.ranking = isTriple ? Triple : faces == handSize ? ThreeFaces : Points;
    return strength;
}

QString handText(const QList<Card>& hand)
{
    QStringList cards;
    for (const Card& card : hand)
        cards.append(QString("%1_%2").arg(card.CardNumber).arg(card.CardType));
    return cards.join(u'-');
}

} // namespace tu_linh

namespace {

constexpr int resultsBefore = 30;
constexpr double botInterval = 0.9;
const QList<Money> botStakes{1'000, 5'000, 10'000, 50'000};

QString perGate(const std::function<Money(int gate)>& value)
{
    QStringList items;
    for (int gate = 1; gate <= BCTGate::count; ++gate)
        items.append(QString("%1:%2").arg(gate).arg(value(gate)));
    return items.join(u'|');
}

bool wins(const QList<QList<Card>>& hands, int gate)
{
    return tu_linh::strengthOf(hands[gate]) > tu_linh::strengthOf(hands[0]);
}

} // namespace

TuLinhService::TuLinhService(Sandbox& sandbox) : Service(sandbox)
{
    m_history.resize(BCTGate::count);
    for (int i = 0; i < resultsBefore; ++i) {
        const QList<QList<Card>> hands = deal();
        for (int gate = 1; gate <= BCTGate::count; ++gate)
            m_history[gate - 1].append(wins(hands, gate));
    }
    sandbox.game.on<BCT0JointRequest>("bct", 1, [this](const Call& call, const BCT0JointRequest&) {
        call.connection->rooms.insert(audience);
        call.reply(state(call.connection->account));
    });
    sandbox.game.on<BCT2LeaveRequest>("bct", 2, [](const Call& call, const BCT2LeaveRequest&) {
        call.connection->rooms.remove(audience);
        call.reply(EmptyResponse());
    });
    sandbox.game.onPlayer<BCT5BetRequest>("bct", 5, std::bind_front(&TuLinhService::bet, this));
    sandbox.time.every(botInterval, [this] {
        if (botsPlay && m_isBetting)
            letBotBet();
    });
    sandbox.service<StatisticsService>().serveList(ServerConfigs::BctSoiCau,
                                                   [this](const WebCall&, const Account&) { return statistics(); });
    startRound();
}

QList<QList<Card>> TuLinhService::deal()
{
    QList<Card> deck;
    for (int type = 0; type < 4; ++type) {
        for (int number = 1; number <= 13; ++number)
            deck.append({number, type});
    }
    QList<QList<Card>> hands = nextHands;
    nextHands.clear();
    hands.resize(BCTGate::groups);
    for (const QList<Card>& hand : hands) {
        for (const Card& card : hand)
            deck.removeOne(card);
    }
    for (int i = int(deck.size()) - 1; i > 0; --i)
        deck.swapItemsAt(i, sandbox.random.between(0, i));
    for (QList<Card>& hand : hands) {
        hand = hand.mid(0, tu_linh::handSize);
        while (hand.size() < tu_linh::handSize)
            hand.append(deck.takeFirst());
    }
    return hands;
}

void TuLinhService::startRound()
{
    ++m_round;
    m_stakes.clear();
    m_hands.clear();
    m_isBetting = true;
    m_phaseEndsAt = sandbox.time.milliseconds() + qint64(seconds.bet * 1000);
    const int serial = ++m_serial;
    sandbox.time.after(seconds.bet, [this, serial] {
        if (serial == m_serial)
            finishRound();
    });
    // The cards lie face down until the result.
    sandbox.game.push("bct", 3,
                      BCT3StartResponse{.jackPot = m_jackpot,
                                        .mid = roundId(),
                                        .pt = qint64(seconds.bet * 1000),
                                        .et = qint64(seconds.afterResult * 1000)},
                      audience);
}

void TuLinhService::finishRound()
{
    m_isBetting = false;
    m_hands = deal();
    QList<int> won;
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        const bool isWon = wins(m_hands, gate);
        m_history[gate - 1].append(isWon);
        if (m_history[gate - 1].size() > statisticsRounds)
            m_history[gate - 1].removeFirst();
        if (isWon)
            won.append(gate);
    }
    QList<int> jackpotGates;
    for (const int gate : won) {
        if (tu_linh::strengthOf(m_hands[gate]).ranking == tu_linh::Triple)
            jackpotGates.append(gate);
    }
    const auto stakedOn = [this](int gate, const Account* account, bool anyone) {
        Money sum = 0;
        for (const Stake& stake : m_stakes)
            sum += stake.gate == gate && (anyone || stake.account == account) ? stake.amount : 0;
        return sum;
    };
    // The jackpot is shared by the stakes on its gates, and starts again once it has been won.
    Money jackpotStakes = 0;
    for (const int gate : jackpotGates)
        jackpotStakes += stakedOn(gate, nullptr, true);
    const Money pot = m_jackpot;

    QStringList gates;
    for (const int gate : won)
        gates.append(QString::number(gate));
    QStringList hands;
    QList<QStringList> cards;
    for (const QList<Card>& hand : m_hands) {
        hands.append(tu_linh::handText(hand));
        cards.append(tu_linh::handText(hand).split(u'-'));
    }
    if (jackpotStakes > 0)
        m_jackpot = jackpotSeed;
    sandbox.game.push(
        "bct", 4, BCT4ResultResponse{.result = hands.join(u'|'), .gate_win = gates.join(u'|'), .jackPot = m_jackpot},
        audience);

    PlayedRound round{.gameId = "BCT", .roundId = roundId(), .cards = cards, .resultText = hands.first()};
    QList<Account*> bettors;
    QStringList botsBetting;
    for (const Stake& stake : m_stakes) {
        if (stake.account && !bettors.contains(stake.account))
            bettors.append(stake.account);
        if (!stake.account && !botsBetting.contains(stake.name))
            botsBetting.append(stake.name);
    }
    for (const QString& bot : botsBetting) {
        for (int gate = 1; gate <= BCTGate::count; ++gate) {
            Money onGate = 0;
            for (const Stake& stake : m_stakes)
                onGate += !stake.account && stake.name == bot && stake.gate == gate ? stake.amount : 0;
            if (onGate > 0)
                round.plays.append(
                    {.displayName = bot, .bets = {{gate, onGate}}, .win = won.contains(gate) ? onGate : -onGate});
        }
    }
    for (Account* account : bettors) {
        QStringList winsByGate;
        Money staked = 0;
        Money paid = 0;
        Money jackpotWin = 0;
        for (int gate = 1; gate <= BCTGate::count; ++gate) {
            const Money onGate = stakedOn(gate, account, false);
            const Money win = won.contains(gate) ? 2 * onGate : 0;
            // In 128 bits, since a pot times a large stake passes 64.
            const Money share = jackpotGates.contains(gate) && jackpotStakes > 0
                                    ? Money(static_cast<__int128>(pot) * onGate / jackpotStakes)
                                    : 0;
            winsByGate.append(QString("%1:%2").arg(gate).arg(win));
            if (onGate == 0)
                continue;
            staked += onGate;
            paid += win + share;
            jackpotWin += share;
            round.plays.append({.userId = account->user.userId,
                                .displayName = account->user.displayName,
                                .bets = {{gate, onGate}},
                                .win = win + share - onGate,
                                .jackpot = share,
                                .resultText = tu_linh::handText(m_hands[gate])});
        }
        account->user.m += paid;
        const BCT11ResultUserResponse own{
            {.current_bet = staked, .win_value = paid, .money = account->user.m, .result_info = winsByGate.join(u'|')},
            jackpotWin};
        // A player who has bet is told even after he has left the page.
        for (Connection* connection : sandbox.game.connections()) {
            if (connection->account == account)
                connection->push("bct", 11, own);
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

BCT8Response TuLinhService::state(const Account* account) const
{
    const qint64 left = std::max<qint64>(m_phaseEndsAt - sandbox.time.milliseconds(), 0);
    return {.match_id = roundId(),
            .play_time = int(seconds.bet * 1000),
            .end_time = int(seconds.afterResult * 1000),
            .current_time = left / 1000,
            .jackPot = m_jackpot,
            .game_state = m_isBetting ? 1 : 0,
            .total_bet_cell = cells(),
            .total_user_bet_cell = counts(),
            .total_self_bet_cell = account ? cells(account) : perGate([](int) { return 0; }),
            .history = history(),
            .bctllc = handsText()};
}

QString TuLinhService::cells(const Account* account) const
{
    return perGate([&](int gate) {
        Money sum = 0;
        for (const Stake& stake : m_stakes)
            sum += stake.gate == gate && (!account || stake.account == account) ? stake.amount : 0;
        return sum;
    });
}

QString TuLinhService::counts() const
{
    return perGate([&](int gate) { return Money(std::ranges::count(m_stakes, gate, &Stake::gate)); });
}

// The latest outcomes that a gate's strip shows.
QString TuLinhService::history() const
{
    constexpr int shown = 17;
    QStringList gates;
    for (const QList<bool>& outcomes : m_history) {
        QStringList entries;
        for (const bool isWon : outcomes.last(std::min<qsizetype>(shown, outcomes.size())))
            entries.append(isWon ? "1" : "0");
        gates.append(entries.join(u','));
    }
    return gates.join(u';');
}

QString TuLinhService::handsText() const
{
    QStringList hands;
    for (const QList<Card>& hand : m_hands)
        hands.append(tu_linh::handText(hand));
    return hands.join(u'|');
}

QList<SoiCauData> TuLinhService::statistics() const
{
    QList<SoiCauData> rows;
    for (int gate = 0; gate < BCTGate::count; ++gate) {
        const auto won = std::ranges::count(m_history[gate], true);
        rows.append({QString::number(won), QString::number(m_history[gate].size() - won), gateNames[gate]});
    }
    return rows;
}

void TuLinhService::bet(const Call& call, Account& account, const BCT5BetRequest& request)
{
    if (!m_isBetting)
        return call.fail(GameServer::refused, "Betting is closed");
    if (request.betType < 1 || request.betType > BCTGate::count || request.betValue <= 0)
        return call.fail(GameServer::refused, "That is not a valid bet");
    if (request.betValue > account.user.m)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    account.user.m -= request.betValue;
    place({&account, account.user.displayName, request.betType, request.betValue});
    call.reply(BCT5BetResponse{.user_id = account.user.userId,
                               .bet_value = request.betValue,
                               .money = account.user.m,
                               .bet_type = QString::number(request.betType),
                               .total_bet_cell = cells(),
                               .total_user_bet_cell = counts(),
                               .total_self_bet_cell = cells(&account)});
    const BCT6BetPushResponse other{.user_id = account.user.userId,
                                    .bet_value = request.betValue,
                                    .bet_type = QString::number(request.betType),
                                    .total_bet_cell = cells(),
                                    .total_user_bet_cell = counts()};
    for (Connection* connection : sandbox.game.connections(audience)) {
        if (connection != call.connection)
            connection->push("bct", 6, other);
    }
}

void TuLinhService::place(const Stake& stake)
{
    m_stakes.append(stake);
    m_jackpot += stake.amount * jackpotShare / 1000;
}

void TuLinhService::placeBotBet(int gate, Money amount)
{
    const QString name = botNames[sandbox.random.between(0, int(botNames.size()) - 1)];
    place({nullptr, name, gate, amount});
    sandbox.game.push("bct", 6,
                      BCT6BetPushResponse{.user_id = name,
                                          .bet_value = amount,
                                          .bet_type = QString::number(gate),
                                          .total_bet_cell = cells(),
                                          .total_user_bet_cell = counts()},
                      audience);
}

void TuLinhService::letBotBet()
{
    placeBotBet(sandbox.random.between(1, BCTGate::count),
                botStakes[sandbox.random.between(0, int(botStakes.size()) - 1)]);
}

} // namespace sandbox
