/*
 * Scores three-card hands, deals the rounds and settles them, with hand 0 as the one that the
 * gates' hands must beat. The constructor gives the gates a history of results and then starts the
 * rounds; after that the overrides do the work. staked() feeds the jackpot, and settle() deals the
 * cards, extends the history, may reset the jackpot, pushes the result and works out the payouts.
 * The gates' strips and statistics are both read from that one history.
 */
#include "sandbox/services/tu_linh_service.h"

#include "config/server_configs.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/statistics_service.h"

namespace sandbox {
namespace tu_linh {

// Strength compares its fields in the order they are declared, so each matters only when those
// before it are equal. A hand of 1_2, 5_0 and 10_3 sums to 6 and has the ace as its top card,
// which gives Points, 6, 14, 2.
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
    // The size is checked too, because all_of holds for an empty hand.
    const bool isTriple = hand.size() == handSize && std::ranges::all_of(hand, [&](const Card& card) {
                              return card.CardNumber == hand.first().CardNumber;
                          });
    // Triple is tested before the faces, so three kings are a Triple.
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
const QList<Money> botStakes{1'000, 5'000, 10'000, 50'000};

bool wins(const QList<QList<Card>>& hands, int gate)
{
    return tu_linh::strengthOf(hands[gate]) > tu_linh::strengthOf(hands[0]);
}

} // namespace

// The pause after a result outlasts the page's 5 s.
TuLinhService::TuLinhService(Sandbox& sandbox)
    : MiniRoundService(sandbox, {.code = audience,
                                 .doors = BCTGate::count,
                                 .roundsBefore = 380'000,
                                 .seconds = {.bet = 25, .afterResult = 10},
                                 .winsOnEveryDoor = true})
{
    m_history.resize(BCTGate::count);
    for (int i = 0; i < resultsBefore; ++i) {
        const QList<QList<Card>> hands = deal();
        for (int gate = 1; gate <= BCTGate::count; ++gate)
            m_history[gate - 1].append(wins(hands, gate));
    }
    sandbox.service<StatisticsService>().serveList(ServerConfigs::BctSoiCau,
                                                   [this](const WebCall&, const Account&) { return statistics(); });
    // Comes last, since a round that settles appends to the lists filled above.
    startRound();
}

// Hands preset in nextHands serve for one deal only. Their cards leave the deck before the
// shuffle, so they are not dealt again, and a hand that is short is filled up from the deck.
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

void TuLinhService::roundStarted(mini_round::Start& start)
{
    // The cards lie face down until the result.
    m_hands.clear();
    start.jackPot = m_jackpot;
    start.et = qint64(seconds.afterResult * 1000);
}

PlayedRound TuLinhService::settle()
{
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
    // Three of a kind counts only on a gate that won: one beaten by a stronger triple in the base
    // hand leaves the jackpot alone.
    for (const int gate : won) {
        if (tu_linh::strengthOf(m_hands[gate]).ranking == tu_linh::Triple)
            jackpotGates.append(gate);
    }
    // The jackpot is shared by the stakes on its gates, and starts again once it has been won.
    Money jackpotStakes = 0;
    for (const int gate : jackpotGates)
        jackpotStakes += stakedOn(gate);
    // Kept before the reset below, since the shares are worked out from the full pot.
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
    // With nothing staked on a jackpot gate the pot carries over. The reset comes before the push,
    // so clients are shown the jackpot that the next round starts with.
    if (jackpotStakes > 0)
        m_jackpot = jackpotSeed;
    sandbox.game.push(
        "bct", 4, BCT4ResultResponse{.result = hands.join(u'|'), .gate_win = gates.join(u'|'), .jackPot = m_jackpot},
        audience);

    PlayedRound round{.gameId = "BCT", .roundId = roundId(), .cards = cards, .resultText = hands.first()};
    QStringList botsBetting;
    for (const Stake& stake : stakes()) {
        if (!stake.account && !botsBetting.contains(stake.name))
            botsBetting.append(stake.name);
    }
    // A bot gets one play for each gate it bet on, with its stakes there added up. Its win is net:
    // 5000 staked gives 5000 or -5000, while the payout below gives 10000, stake included.
    for (const QString& bot : botsBetting) {
        for (int gate = 1; gate <= BCTGate::count; ++gate) {
            Money onGate = 0;
            for (const Stake& stake : stakes())
                onGate += !stake.account && stake.name == bot && stake.door == gate ? stake.amount : 0;
            if (onGate > 0)
                round.plays.append(
                    {.displayName = bot, .bets = {{gate, onGate}}, .win = won.contains(gate) ? onGate : -onGate});
        }
    }
    // Each stake takes its part of the pot: 50000 out of 200000 staked on jackpot gates takes
    // 15000000 of a pot of 60000000. The division rounds down.
    payOut(round, [&](int gate, Money onGate) {
        // In 128 bits, since a pot times a large stake passes 64.
        const Money share = jackpotGates.contains(gate) && jackpotStakes > 0
                                ? Money(static_cast<__int128>(pot) * onGate / jackpotStakes)
                                : 0;
        return Payout{.win = won.contains(gate) ? 2 * onGate : 0,
                      .jackpot = share,
                      .resultText = tu_linh::handText(m_hands[gate])};
    });
    return round;
}

void TuLinhService::tell(Connection& connection, const mini_round::OwnWins& wins, Money jackpot) const
{
    connection.push("bct", 11, BCT11ResultUserResponse{wins, jackpot});
}

void TuLinhService::describe(mini_round::State& state) const
{
    state.jackPot = m_jackpot;
    state.history = history();
    state.bctllc = handsText();
}

// The latest outcomes that a gate's strip shows.
QString TuLinhService::history() const
{
    constexpr int shown = 17;
    QStringList gates;
    for (const QList<bool>& outcomes : m_history) {
        QStringList entries;
        // last() needs a count no larger than the list, hence the min.
        for (const bool isWon : outcomes.last(std::min<qsizetype>(shown, outcomes.size())))
            entries.append(isWon ? "1" : "0");
        gates.append(entries.join(u','));
    }
    return gates.join(u';');
}

// Gives an empty text from the start of a round until it settles, since roundStarted() clears the
// hands.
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

// A stake of 50000 adds 500. The division drops fractions, so a stake below 100 adds nothing.
void TuLinhService::staked(const Stake& stake)
{
    m_jackpot += stake.amount * jackpotShare / 1000;
}

void TuLinhService::letBotBet()
{
    placeBotBet(sandbox.random.between(1, BCTGate::count),
                botStakes[sandbox.random.between(0, int(botStakes.size()) - 1)]);
}

} // namespace sandbox
