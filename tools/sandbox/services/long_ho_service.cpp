/*
 * Ranks two hands from one shuffled deck and settles the bets of both rooms on that single result.
 * The phases are run by TwoRoomService; playOut does a round's work: deal supplies the hands,
 * strengthOf makes them comparable, and each room then pays its own bets. The outcome goes to the
 * room's road, the play log and one push per connection. The constructor plays whole rounds
 * through the same path before it starts the timeline, and nextHands can replace either dealt hand
 * for one round.
 */
#include "sandbox/services/long_ho_service.h"

#include "network/card.h"
#include "sandbox/services/room_service.h"

namespace sandbox {
namespace {

constexpr int keptRounds = 20;
constexpr int roundsPlayedBefore = 30;
constexpr int aceHigh = 14;

QString cardName(int number, int suit)
{
    // The number is written in base 16 so that a name stays two characters long: number 13 of suit
    // 2 becomes "d2".
    return QString::number(number, 16) + QString::number(suit);
}

} // namespace

namespace long_ho {

// Counts equal values, sorts the groups and derives the ranking from the two largest. A name that
// does not parse counts as value 0.
Strength strengthOf(const QStringList& hand)
{
    std::map<int, int> counts; // by value
    std::map<int, int> topSuits;
    QSet<int> suits;
    for (const QString& name : hand) {
        const std::optional<Card> card = Card::fromWire(name);
        const int value = card && card->CardNumber == 1 ? aceHigh : card ? card->CardNumber : 0;
        ++counts[value];
        // Keeps the highest suit seen for each value, so a pair is later represented by the better
        // of its two suits.
        topSuits[value] = std::max(topSuits[value], card ? card->CardType : 0);
        suits.insert(card ? card->CardType : -1);
    }
    std::vector<std::pair<int, int>> groups; // count, value
    for (const auto& [value, count] : counts)
        groups.emplace_back(count, value);
    // Descending by count, then by value, which is the order in which ties are broken. For 13, 13,
    // 7, 7 and an ace the groups are (2,13), (2,7), (1,14), so values becomes 13, 7, 14: the pairs
    // count before the ace.
    std::ranges::sort(groups, std::greater());

    Strength strength;
    for (const auto& [count, value] : groups)
        strength.values.push_back(value);
    const bool isFlush = suits.size() == 1 && hand.size() == handSize;
    const bool isDistinct = std::ssize(groups) == handSize;
    // With the ace at 14 the straight to five spans 14 - 2 = 12, not 4, so the span test below
    // would miss it.
    const bool isWheel = isDistinct && strength.values == std::vector{aceHigh, 5, 4, 3, 2};
    const bool isStraight = isDistinct && (isWheel || strength.values.front() - strength.values.back() == handSize - 1);
    // Rewritten with the ace as 1, this straight compares below one to six. It also keeps a suited
    // one from passing the ace-high test for RoyalFlush.
    if (isWheel)
        strength.values = {5, 4, 3, 2, 1};
    strength.topSuit = topSuits[isWheel ? 5 : strength.values.front()];

    const int most = groups.empty() ? 0 : groups.front().first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    // The stronger rankings are tested first because the conditions overlap: a full house also has
    // most == 3, and a straight flush is also a flush.
    if (isStraight && isFlush)
        strength.ranking = strength.values.front() == aceHigh ? RoyalFlush : StraightFlush;
    else if (most == 4)
        strength.ranking = FourOfAKind;
    else if (most == 3 && second == 2)
        strength.ranking = FullHouse;
    else if (isFlush)
        strength.ranking = Flush;
    else if (isStraight)
        strength.ranking = Straight;
    else if (most == 3)
        strength.ranking = ThreeOfAKind;
    else
        strength.ranking = most == 2 ? (second == 2 ? TwoPairs : OnePair) : HighCard;
    return strength;
}

} // namespace long_ho

// Any id other than Kim falls into the KimKhoa audience, so there are just two audience names.
QString LongHoService::audienceOf(int roomId)
{
    return QString("lho/%1").arg(roomId == LhoRoomId::Kim ? LhoRoomId::Kim : LhoRoomId::KimKhoa);
}

// Paying outlasts the reveal of both hands, a card a second, and the wait after it.
LongHoService::LongHoService(Sandbox& sandbox)
    : TwoRoomService(sandbox, {.code = "lho",
                               .mainRoomId = LhoRoomId::Kim,
                               .secondRoomId = LhoRoomId::KimKhoa,
                               .roundsBefore = 730'000,
                               .seconds = {.newRound = 4, .bet = 25, .balance = 3, .pay = 12}})
{
    sandbox.game.onPlayer<HUX1_Request>("hux", 1, std::bind_front(&LongHoService::registerForStorm, this));
    sandbox.service<RoomService>().onLeave.add(this, [](Connection* connection, int roomId) {
        if (connection && (roomId == LhoRoomId::Kim || roomId == LhoRoomId::KimKhoa))
            connection->rooms.remove(audienceOf(roomId));
    });

    // So that the road and the histories have something to show from the start.
    for (int i = 0; i < roundsPlayedBefore; ++i, ++m_round) {
        // Bots bet before each of these rounds so that settling and the logged plays have stakes
        // to work on. The loop advances m_round itself because playOut does not.
        for (int bets = 0; bets < 5; ++bets)
            letBotsBet();
        playOut();
    }
    startRounds();
}

// Deals once for both rooms, then settles, logs and announces each room separately, since their
// bets and currencies differ.
void LongHoService::playOut()
{
    const QList<QStringList> hands = deal();
    const long_ho::Strength dragon = long_ho::strengthOf(hands[0]);
    const long_ho::Strength tiger = long_ho::strengthOf(hands[1]);
    // Strength compares ranking, then values, then topSuit. Equal hands, which only nextHands
    // could bring about, would count as a win for the tiger.
    const int winner = dragon > tiger ? LhoSide::Dragon : LhoSide::Tiger;

    // The index ties m_roads to the order of m_rooms. enter reads road 0 for Kim and road 1
    // otherwise, so Kim must come first in m_rooms.
    for (int i = 0; TaiXiuRoom & each : m_rooms) {
        QList<RoundHistory>& road = m_roads[i++];
        road.append({roundId(), winner});
        if (road.size() > keptRounds)
            road.removeFirst();
        PlayedRound round{.gameId = "LHO",
                          .roundId = roundId(),
                          .moneyType = each.moneyType,
                          .cards = hands,
                          .resultText = winner == LhoSide::Dragon ? "Long" : "Hổ",
                          .plays = each.settle(winner)};
        sandbox.service<PlayLog>().record(round);

        // Holds what is the same for everyone in the room; pushPayout adds the personal part to a
        // copy.
        const LHO5_Push shared{.dragon = winner == LhoSide::Dragon,
                               .totalLong = each.total(LhoSide::Dragon),
                               .totalHo = each.total(LhoSide::Tiger),
                               .longResult = hands[0],
                               .hoResult = hands[1],
                               .longResultRaw = hands[0].join(','),
                               .hoResultRaw = hands[1].join(','),
                               .roundId = roundId(),
                               .moneyType = each.moneyType,
                               .longResultType = dragon.ranking,
                               .hoResultType = tiger.ranking,
                               .roomId = each.roomId};
        for (Connection* connection : toldOfPayout(each))
            pushPayout(each, round, shared, *connection);
        // Cleared only after settle and total have read the bets. Left in place, they would be
        // settled again in the next round.
        each.bets.clear();
    }
    // Cleared after the loop, so fixed hands serve one round and both rooms see them.
    nextHands.clear();
}

QList<QStringList> LongHoService::deal()
{
    QStringList deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int number = 1; number <= 13; ++number)
            deck.append(cardName(number, suit));
    }
    // Walks from the end and swaps each card with one at or below its own position, which makes
    // every order of the 52 cards equally likely if the random numbers are even.
    for (int i = int(deck.size()) - 1; i > 0; --i)
        deck.swapItemsAt(i, sandbox.random.between(0, i));
    // Works on a copy, cut or padded to two hands. With only one fixed hand the dragon gets it,
    // and the tiger's empty entry is filled from the deck.
    QList<QStringList> hands = nextHands;
    hands.resize(2);
    for (int side = 0; side < 2; ++side) {
        if (hands[side].isEmpty())
            hands[side] = deck.mid(side * long_ho::handSize, long_ho::handSize);
    }
    return hands;
}

// Completes the shared result for one connection. Without an account it goes out as it is; with an
// account but no play in this round, only the user is added.
void LongHoService::pushPayout(const TaiXiuRoom& room, const PlayedRound& round, const LHO5_Push& shared,
                               Connection& connection)
{
    LHO5_Push push = shared;
    if (const Account* account = connection.account) {
        push.user = account->user;
        if (const auto own = std::ranges::find(round.plays, account->user.userId, &Play::userId);
            own != round.plays.end()) {
            push.winMoney = own->win;
            if (own->refund > 0) {
                // The refund message shows the balance as it stands before the win. With 1,500 in
                // the account and a win of 400 it shows 1,100. The subtraction is made on a copy,
                // so the account itself keeps its money.
                Account refunded = *account;
                refunded.balance(room.moneyType) -= own->win;
                push.refund = TXM4_Push{refunded.user, own->refund, room.roomId};
            }
        }
    }
    connection.push("lho", 5, push);
}

void LongHoService::enter(const Call& call, int roomId)
{
    TXM0_Response reply = entered(call, roomId);
    reply.history = m_roads[roomId == LhoRoomId::Kim ? 0 : 1];
    call.reply(reply);
}

void LongHoService::registerForStorm(const Call& call, Account& account, const HUX1_Request& request)
{
    if (request.gameId.compare("lho", Qt::CaseInsensitive) != 0)
        return call.fail(GameServer::refused, "There is no storm in that game");
    // Matching the round id as well as the phase turns away a request meant for an earlier round
    // that arrives while the next one is open.
    if (step() != TXMState::Bet || request.roundId != roundId())
        return call.fail(GameServer::refused, "The storm takes entries while bets are open");
    // A set of user ids, so registering twice succeeds but counts once. roundBegun empties it for
    // each round.
    m_stormEntrants.insert(account.user.userId);
    call.reply(StormRegisterResponse{"You are in this round's storm", int(m_stormEntrants.size())});
}

} // namespace sandbox
