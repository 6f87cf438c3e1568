/*
 * Runs the rooms of the three-reel slots "SL3", "S34" and "S3W", which share one set of rules and
 * differ in their extras. The constructor fills the rooms' pots, starts their round counters and
 * sends the requests of each code to enter, reconnect and spin. Entering creates a seat, which
 * ties a room id to a player, a code, a room index and the meter counts; the other two look the
 * seat up and refuse without it. A spin takes the stake, finds the faces, pays lines, pot and
 * extras, and ends in the play log.
 */
#include "sandbox/services/reel3_service.h"

#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"

namespace sandbox {
namespace {

// A fresh pot holds this many full stakes: at a price of 100 on twenty lines, 600'000.
constexpr int potSeedLines = 300;
constexpr int potSharePercent = 1;
constexpr int bonusReelFactor = 5; // three alike on the bonus reels pay this many full stakes
constexpr int collectiblePercent = 8;
// One for each meter, in the order of the collectibles. There must be at least as many factors as
// collectibles, since spin uses the meter's number as a row of rewards().
constexpr Money meterFactors[] = {5, 10, 20};

} // namespace

// Each entry gives the row to read on each reel, so {0, 1, 2} runs from the top left to the bottom
// right. The place in the table is the line's id in requests and results, so the order must not
// change.
const std::array<std::array<int, Reel3Service::reelCount>, Reel3Service::lineCount>& Reel3Service::lines()
{
    // The three rows and the two diagonals first, then the other bends, as the paytable numbers them.
    static const std::array<std::array<int, reelCount>, lineCount> all{{
        {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}, {0, 1, 0}, {2, 1, 2}, {1, 0, 1}, {1, 2, 1}, {0, 0, 1},
        {2, 2, 1}, {1, 0, 0}, {1, 2, 2}, {0, 2, 0}, {2, 0, 2}, {1, 1, 0}, {1, 1, 2}, {0, 1, 1}, {2, 1, 1}, {0, 2, 2},
    }};
    return all;
}

// A row for each meter and a column for each price. The prize is reckoned on all the lines,
// however many were bet on: at a price of 100 with twenty lines, the first meter pays 10'000.
QList<QList<Money>> Reel3Service::rewards()
{
    QList<QList<Money>> table;
    for (const Money factor : meterFactors) {
        QList<Money> byLevel;
        for (const int price : prices)
            byLevel << Money(price) * lineCount * factor;
        table << byLevel;
    }
    return table;
}

Reel3Service::Reel3Service(Sandbox& sandbox) : Service(sandbox)
{
    PotService& pots = sandbox.service<PotService>();
    for (const Room& room : rooms) {
        // Used up before the next change(), which may add a pot and move this one.
        SLOPot_Response& pot = pots.change(room.code, room.index);
        // PotService may have seeded this pot already, and spin needs one amount for each price,
        // in the order of prices.
        pot.money.clear();
        for (const int price : prices)
            pot.money << Money(price) * lineCount * potSeedLines;
        // Each room counts its rounds, whether anyone plays or not.
        const QString to = audience(room.code, room.index);
        sandbox.time.every(stepSeconds, [this, to, code = room.code.toLower()] {
            // The key is the audience's name, the same that roundOf and spin use to find the
            // current round.
            const qint64 round = ++m_rounds[to];
            this->sandbox.game.push(code, 4, SL3_4_Push{roundIdOf(to, round)}, to);
        });
        // Gives the rooms of a code separate ranges: index 1 counts on from 107'000, index 2 from
        // 214'000.
        m_rounds[to] = 107'000 * room.index;
    }
    GameServer& game = sandbox.game;
    for (const QString& code : {QStringLiteral("SL3"), QStringLiteral("S34"), QStringLiteral("S3W")}) {
        game.onPlayer<SL3_0_Request>(code.toLower(), 0,
                                     [this, code](const Call& call, Account& account, const SL3_0_Request& r) {
                                         enter(call, account, code, r);
                                     });
        game.onPlayer<SL3_99_Request>(code.toLower(), 99,
                                      [this, code](const Call& call, Account& account, const SL3_99_Request& r) {
                                          reconnect(call, account, code, r.roomId);
                                      });
        game.onPlayer<SL3_1_Request>(
            code.toLower(), 1,
            [this, code](const Call& call, Account& account, const SL3_1_Request& r) { spin(call, account, code, r); });
    }
}

// The round last counted for the room; value() reads it without adding an entry.
QString Reel3Service::roundOf(const QString& code, int index) const
{
    const QString of = audience(code, index);
    return roundIdOf(of, m_rounds.value(of));
}

// Null if the player has no such seat. The pointer leads into the player's list, so it must not be
// kept once a seat may be added. Room ids are shared by the three codes, so callers compare the
// code as well.
Reel3Service::Seat* Reel3Service::seatOf(const QString& userId, int roomId)
{
    QList<Seat>& seats = m_seats[userId];
    const auto seat = std::ranges::find(seats, roomId, &Seat::roomId);
    return seat == seats.end() ? nullptr : &*seat;
}

// Names every level of every collectible, with 0 where nothing has been gathered, so the client
// gets a full table.
CollectiveResult Reel3Service::collectiveOf(const Seat& seat) const
{
    CollectiveResult result{.prices = rewards()};
    for (const QString& id : collectibles) {
        CollectiveItem item{id, {}};
        for (int level = 0; level < prices.size(); ++level)
            item.counts << CollectiveCount{level, seat.counts.value(id).value(level)};
        result.collectives << item;
    }
    return result;
}

SL3_0_Response Reel3Service::roomReply(const Seat& seat) const
{
    SL3_0_Response reply{.roomId = seat.roomId,
                         .moneyType = MoneyType::Main,
                         .subGameId = QString::number(seat.index),
                         .oneLinePrices = prices};
    if (seat.code == "S34")
        reply.collective = collectiveOf(seat);
    return reply;
}

// Coming back to a room finds the old seat, with its room id and meter counts; only the first
// visit makes a new one.
void Reel3Service::enter(const Call& call, Account& account, const QString& code, const SL3_0_Request& request)
{
    bool isNumber = false;
    const int index = request.subGameId.toInt(&isNumber);
    // Without the isNumber test below, text that is no number would read as index 0 and could
    // match a room.
    const bool known = std::ranges::any_of(rooms, [&](const Room& r) { return r.code == code && r.index == index; });
    if (!isNumber || !known || request.moneyType != MoneyType::Main)
        return call.fail(GameServer::refused, "There is no such room");
    QList<Seat>& seats = m_seats[account.user.userId];
    auto seat = std::ranges::find_if(seats, [&](const Seat& s) { return s.code == code && s.index == index; });
    if (seat == seats.end())
        seat = seats.insert(seats.end(), Seat{.roomId = ++m_nextRoom, .code = code, .index = index});
    // Joins the audience of the round pushes. A call may come without a connection.
    if (call.connection)
        call.connection->rooms.insert(audience(code, index));
    call.reply(roomReply(*seat));
}

// Opens no seat, only takes up an old one. The rooms are kept on the connection, so a new
// connection has to join the audience again.
void Reel3Service::reconnect(const Call& call, Account& account, const QString& code, int roomId)
{
    const Seat* seat = seatOf(account.user.userId, roomId);
    if (!seat || seat->code != code)
        return call.fail(1001, "That room is closed");
    if (call.connection)
        call.connection->rooms.insert(audience(code, seat->index));
    call.reply(roomReply(*seat));
}

// Plays one spin. The stake is taken before the reels are read and the whole win is added at the
// end, while the price's place in prices picks both the pot and the meter level.
void Reel3Service::spin(const Call& call, Account& account, const QString& code, const SL3_1_Request& request)
{
    bool isNumber = false;
    Seat* seat = seatOf(account.user.userId, request.roomId.toInt(&isNumber));
    if (!isNumber || !seat || seat->code != code)
        return call.fail(GameServer::refused, "You are not in this room");
    const qsizetype level = prices.indexOf(request.oneLinePrice);
    QList<int> lineIds = request.lines;
    // A line sent twice is neither paid for nor paid out twice: {3, 3, 0} becomes {0, 3}, a stake
    // of two prices. Once sorted, the first and last ids are enough to check the range.
    std::ranges::sort(lineIds);
    lineIds.erase(std::unique(lineIds.begin(), lineIds.end()), lineIds.end());
    if (level < 0 || lineIds.isEmpty() || lineIds.first() < 0 || lineIds.last() >= lineCount)
        return call.fail(GameServer::refused, "That bet is not in this room");
    const Money stake = Money(request.oneLinePrice) * lineIds.size();
    // A reference, so the stake and the win change the account itself.
    Money& balance = account.balance(MoneyType::Main);
    if (balance < stake)
        return call.fail(3, "Not enough money for this spin");
    balance -= stake;
    // Kept now, as the reply reports the balance between the bet and the win.
    const Money moneyAfterBet = balance;

    QList<QList<int>> faces;
    // Faces queued beforehand are used up first, one set a spin; random ones come after.
    if (!nextFaces.empty()) {
        faces = nextFaces.front();
        nextFaces.pop_front();
    } else {
        for (int reel = 0; reel < reelCount; ++reel) {
            QList<int> cells;
            for (int row = 0; row < 3; ++row) {
                // Drawn anew for each cell, so a cell of "S34" has an 8 in 100 chance of a
                // collectible. The other codes don't draw this number at all.
                const bool collects = code == "S34" && sandbox.random.between(1, 100) <= collectiblePercent;
                cells << (collects ? firstCollectible + sandbox.random.between(0, 2)
                                   : sandbox.random.between(0, jackpotSymbol));
            }
            faces << cells;
        }
    }
    bool shapeOk = faces.size() == reelCount;
    for (const QList<int>& reel : faces)
        shapeOk = shapeOk && reel.size() == 3;
    if (!shapeOk)
        return call.fail(GameServer::refused, "The reels jammed");

    SL3_1_Response reply{.results = faces, .resultType = 3, .moneyAfterBet = moneyAfterBet};
    SLOPot_Response& pot = sandbox.service<PotService>().change(code, seat->index);
    // Paid in before the lines are read, so a jackpot includes this spin's own share: 20 from a
    // stake of 2'000. The division drops fractions.
    if (level < pot.money.size())
        pot.money[level] += stake * potSharePercent / 100;
    Money win = 0;
    for (const int lineId : lineIds) {
        const auto& line = lines()[lineId];
        // A line wins only with the same symbol on all three reels. Collectibles are numbered
        // above the jackpot symbol and pay nothing here.
        const int symbol = faces[0][line[0]];
        if (symbol > jackpotSymbol || faces[1][line[1]] != symbol || faces[2][line[2]] != symbol)
            continue;
        reply.lineResults << LineResult{lineId, reelCount, {line[0], line[1], line[2]}};
        // The pot goes once a spin. A second line of jackpot symbols finds payHu already set and
        // is paid from the table of pays instead.
        if (symbol == jackpotSymbol && level < pot.money.size() && reply.payHu == 0) {
            // Takes the amount out and puts the starting amount in its place in one step.
            reply.payHu = std::exchange(pot.money[level], Money(prices[level]) * lineCount * potSeedLines);
            sandbox.service<PotService>().announceJackpot(account.user.displayName, "Mini Slot " + code, reply.payHu);
        } else {
            win += Money(pays.value(symbol)) * request.oneLinePrice;
        }
    }
    if (code == "SL3") {
        reply.extraResult = nextExtra.empty() ? QList<int>{sandbox.random.between(0, jackpotSymbol),
                                                           sandbox.random.between(0, jackpotSymbol),
                                                           sandbox.random.between(0, jackpotSymbol)}
                                              : nextExtra.front();
        if (!nextExtra.empty())
            nextExtra.pop_front();
        // Pays on the whole stake, whether or not a line has won: 5'000 for a stake of 1'000.
        if (reply.extraResult.size() == 3 && reply.extraResult[0] == reply.extraResult[1] &&
            reply.extraResult[1] == reply.extraResult[2])
            win += stake * bonusReelFactor;
    }
    if (code == "S34") {
        // Each collectible symbol fills its meter at this bet level. A meter that fills pays and shows full until the
        // next spin, which starts it again; it fills once a spin, and what comes after in that spin is lost.
        const QList<QList<Money>> table = rewards();
        // Meters that filled in this spin. Without it, a further symbol of the same kind would
        // find the meter full and start it again at once.
        QSet<int> filled;
        for (const QList<int>& reel : faces) {
            for (const int symbol : reel) {
                const int meter = symbol - firstCollectible;
                if (meter < 0 || meter >= collectibles.size() || filled.contains(meter))
                    continue;
                // Kept in the seat, so the count goes on from spin to spin, separately for each
                // price. A full meter falls to 0 and rises to 1 with its next symbol.
                int& count = seat->counts[collectibles[meter]][int(level)];
                if (count >= meterSize)
                    count = 0;
                if (++count >= meterSize) {
                    filled.insert(meter);
                    win += table[meter][level];
                }
            }
        }
        reply.collectiveResult = collectiveOf(*seat);
    }
    // The pot is added only here, so win itself stays free of it and the play log can show the two
    // apart.
    reply.win = win + reply.payHu;
    balance += reply.win;
    // Made after the win is credited, so that it carries the final balance.
    reply.user = UserResult{account.user.userId, account.user.displayName, account.user.m, account.user.mk};

    QList<int> symbols;
    for (const QList<int>& reel : faces)
        symbols.append(reel);
    // The faces are laid out reel by reel, three cells each. The stake is a multiple of the number
    // of lines, so lineStakes divides it evenly.
    sandbox.service<PlayLog>().record(
        {.gameId = code,
         .subGameId = seat->index,
         .roundId = roundIdOf(audience(code, seat->index), m_rounds.value(audience(code, seat->index))),
         .moneyType = MoneyType::Main,
         .results = symbols,
         .plays = {{.userId = account.user.userId,
                    .displayName = account.user.displayName,
                    .bets = Play::lineStakes(lineIds, stake),
                    .win = win,
                    .jackpot = reply.payHu}}});
    call.reply(reply);
}

} // namespace sandbox
