/*
 * Runs line-slot machines on the sandbox game server: a player enters a room, spins there, and may
 * win free spins, a jackpot or a bonus game. The room keeps what outlives one request, such as the
 * free spins, the last win and the open bonus game. Spins are refused while a bonus game is open,
 * so that game must first end by its last move, by collecting or by its time-out. Stakes and
 * prizes go straight to the account's balance, while the pots are kept by PotService.
 */
#include "sandbox/services/line_slot_service.h"

#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/poker_hands.h"
#include "sandbox/services/pot_service.h"

#include <QJsonDocument>

namespace sandbox {
namespace {

using namespace line_slot;

constexpr int potSharePercent = 1; // of every paid main-currency stake
// The same product fills a pot at start and again after a jackpot: for line price 100 it is 100 *
// lineCount * 500.
constexpr int potSeedLines = 500;  // a pot starts at this many full-line stakes
// Bonus prizes, as multiples of the stake of the spin that opened the game.
constexpr Money chestPrizes[] = {0, 1, 1, 2, 2, 3, 3, 5, 8, 10};
constexpr Money smallWheel[LineSlotService::wheelSectors] = {1, 2, 3, 5,  1,
                                                             2, 8, 3, 10, 0}; // the last sector leads to the big one
constexpr Money bigWheel[LineSlotService::wheelSectors] = {5, 10, 15, 20, 25, 30, 40, 50, 75, 100};
// The card total starts at this many stakes and doubles with each right guess, so five right
// guesses end at 2 * 32 = 64 stakes.
constexpr Money cardStart = 2;

// How many of each symbol a reel strip holds: wild, the ordinary ones, bonus, scatter, jackpot.
QList<int> stripOf(const Symbols& symbols)
{
    QList<int> counts{1};
    // Lower-numbered symbols are more common. With 6 ordinary symbols the counts are 6, 5, 4, 3, 2
    // and 2, which with the four single special cells makes a strip of 26.
    for (int symbol = 1; symbol <= symbols.ordinary; ++symbol)
        counts << std::max(2, symbols.ordinary + 1 - symbol);
    counts << 1 << 1 << 1;
    QList<int> strip;
    for (int symbol = 0; symbol < counts.size(); ++symbol)
        strip.append(QList<int>(counts[symbol], symbol));
    // Spread alike symbols apart, always in the same order.
    QList<int> spread;
    // Steps of 7 visit each cell once as long as the length is not a multiple of 7, which these
    // counts never give. For 26 cells the order is 0, 7, 14, 21, 2 and so on. A change to the
    // counts or the step must keep the two without a common factor, or some symbols would repeat
    // and others vanish.
    for (qsizetype step = 0, at = 0; step < strip.size(); ++step, at = (at + 7) % strip.size())
        spread << strip[at];
    return spread;
}

QString lower(const QString& code)
{
    return code.toLower();
}

} // namespace

LineSlotService::LineSlotService(Sandbox& sandbox) : Service(sandbox)
{
    PotService& pots = sandbox.service<PotService>();
    // Each machine gets a pot with one amount per entry of linePrices, in the same order, because
    // spin() uses the index of the bet as the pot level.
    for (const Machine& machine : machines) {
        SLOPot_Response& pot = pots.change(machine.code, machine.index);
        pot.money.clear();
        for (const int price : linePrices)
            pot.money << Money(price) * lineCount * potSeedLines;
        pot.loseMoney = {0, 0, 0};
        pot.position = {0, 0, 0};
    }

    GameServer& game = sandbox.game;
    // Machine codes are upper case but the services are registered in lower case. The lambdas copy
    // the code, since the list looped over here is gone by the time a request arrives.
    for (const QString& code : {QStringLiteral("SLO"), QStringLiteral("S45"), QStringLiteral("S20")}) {
        game.onPlayer<SLO0_Request>(
            lower(code), 0,
            [this, code](const Call& call, Account& account, const SLO0_Request& r) { enter(call, account, code, r); });
        game.onPlayer<SLO99_Request>(lower(code), 99,
                                     [this, code](const Call& call, Account& account, const SLO99_Request& r) {
                                         reconnect(call, account, code, r.roomId);
                                     });
        game.onPlayer<SLO1_Request>(
            lower(code), 1,
            [this, code](const Call& call, Account& account, const SLO1_Request& r) { spin(call, account, code, r); });
        game.onPlayer<SLO2_Request>(lower(code), 2, std::bind_front(&LineSlotService::bonusState, this));
        game.onPlayer<SLO3_Request>(lower(code), 3, std::bind_front(&LineSlotService::bonusMove, this));
    }
    game.onPlayer<MNI1_Request>("mni", 1, std::bind_front(&LineSlotService::wheelOrCard, this));
    game.onPlayer<MNI2_Request>("mni", 2, std::bind_front(&LineSlotService::collect, this));
}

void LineSlotService::pushConfig(const SlotConfigChange& change)
{
    sandbox.game.push("cnf", 10, change);
}

// The pointer leads into the player's list of rooms, and enter() may grow that list and move its
// elements. Use it within one request and look the room up again later, as the time-out does.
LineSlotService::Room* LineSlotService::roomOf(const QString& userId, int roomId)
{
    QList<Room>& rooms = m_rooms[userId];
    const auto room = std::ranges::find(rooms, roomId, &Room::roomId);
    return room == rooms.end() ? nullptr : &*room;
}

QList<int> LineSlotService::pricesOf(int moneyType) const
{
    return moneyType == MoneyType::Main ? linePrices : linePricesSecond;
}

UserResult LineSlotService::userOf(const Account& account) const
{
    return {account.user.userId, account.user.displayName, account.user.m, account.user.mk};
}

SLO0_Response LineSlotService::roomReply(const Room& room) const
{
    SLO0_Response reply{.roomId = room.roomId,
                        .moneyType = room.moneyType,
                        .subGameId = QString::number(room.machine),
                        .freeCount = room.freeCount,
                        .oneLinePrices = pricesOf(room.moneyType),
                        .betConfig = totalBets};
    if (room.bonus)
        reply.miniGameInfo = bonusReply(room);
    return reply;
}

// The room must have a bonus game. The time left stops at 0 rather than going negative, and the
// form of the info text depends on the kind of game. For the card game it carries the guesses
// left: after 2 of 5 cards it says 3.
SLO2_Response LineSlotService::bonusReply(const Room& room) const
{
    const Bonus& bonus = *room.bonus;
    SLO2_Response reply{bonus.id, int(std::max<qint64>(0, bonus.endsAt - sandbox.time.milliseconds())), {}};
    if (bonus.id == slot_bonus::treasure)
        reply.info = QString::fromUtf8(json::serialize(bonus.opened));
    else if (bonus.id == slot_bonus::wheel)
        reply.info = QString::fromUtf8(
            json::serialize(MiniGameVQMMInfo{room.roomId, int(bonus.totalWin), bonus.turn, bonus.isGold}));
    else if (bonus.id == slot_bonus::miniSlotState)
        reply.info = QString::fromUtf8(json::serialize(MiniGameInfo{bonus.turn, bonus.granted}));
    else
        reply.info = QString::fromUtf8(
            json::serialize(MiniGameLuckyCardInfo{room.roomId, int(bonus.totalWin), cardSlots - bonus.drawn, false}));
    return reply;
}

void LineSlotService::enter(const Call& call, Account& account, const QString& code, const SLO0_Request& request)
{
    bool isNumber = false;
    const int index = request.subGameId.toInt(&isNumber);
    // The index must belong to the code of the service that was called: index 4 is a machine for
    // S45 but is refused for SLO.
    const bool known =
        std::ranges::any_of(machines, [&](const Machine& m) { return m.code == code && m.index == index; });
    if (!isNumber || !known || (request.moneyType != MoneyType::Main && request.moneyType != MoneyType::Second))
        return call.fail(GameServer::refused, "There is no such machine");
    QList<Room>& rooms = m_rooms[account.user.userId];
    // A player has one room for each machine and currency. Entering again returns that room with
    // its free spins and open bonus game, so leaving and coming back loses nothing.
    auto room = std::ranges::find_if(
        rooms, [&](const Room& r) { return r.code == code && r.machine == index && r.moneyType == request.moneyType; });
    if (room == rooms.end())
        room = rooms.insert(
            rooms.end(), Room{.roomId = ++m_nextRoom, .code = code, .machine = index, .moneyType = request.moneyType});
    call.reply(roomReply(*room));
}

void LineSlotService::reconnect(const Call& call, Account& account, const QString& code, int roomId)
{
    const Room* room = roomOf(account.user.userId, roomId);
    if (!room || room->code != code)
        return call.fail(1001, "That room is closed");
    call.reply(roomReply(*room));
}

// Fixed faces are used up one entry per spin, and mini slot spins take from the same queue. Random
// stops resume once it is empty.
QList<QList<int>> LineSlotService::drawFaces(const QString& code)
{
    if (nextFaces.empty())
        return drawLineFaces(sandbox.random, code);
    QList<QList<int>> faces = nextFaces.front();
    nextFaces.pop_front();
    return faces;
}

QList<QList<int>> drawLineFaces(Random& random, const QString& code)
{
    const QList<int> strip = stripOf(symbolsOf(code));
    QList<QList<int>> faces;
    for (int reel = 0; reel < reelCount; ++reel) {
        const int stop = random.between(0, int(strip.size()) - 1);
        QList<int> cells;
        // The rows are neighbouring strip cells, wrapping from the last to the first. The shift of
        // 3 per reel does not change the odds, as each stop is drawn evenly over the whole strip.
        for (int row = 0; row < rowCount; ++row)
            cells << strip[(stop + row + reel * 3) % strip.size()];
        faces << cells;
    }
    return faces;
}

// All checks come before the first change to the room or balance, so a refused spin costs nothing.
// Then the order matters: take the stake, feed the pot, pay the wins, open a bonus game, and only
// then build the user result, so that the reply shows the final balance.
void LineSlotService::spin(const Call& call, Account& account, const QString& code, const SLO1_Request& request)
{
    bool isNumber = false;
    Room* room = roomOf(account.user.userId, request.roomId.toInt(&isNumber));
    if (!isNumber || !room || room->code != code)
        return call.fail(GameServer::refused, "You are not at this machine");
    if (room->bonus)
        return call.fail(GameServer::refused, "Finish the bonus game first");
    const bool isFree = room->freeCount > 0;
    // A free spin repeats the lines and price of the paid spin before it and ignores those in the
    // request, so a player cannot raise the bet on spins that cost nothing.
    QList<int> lines = isFree ? room->freeLines : request.lines;
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    const bool linesValid = !lines.isEmpty() && lines.first() >= 0 && lines.last() < lineCount;
    const int price = isFree ? room->freePrice : request.oneLinePrice;
    const bool isTotalBet = totalBets && totalBets->active;
    const QList<int> levels = isTotalBet ? totalBets->bets : pricesOf(room->moneyType);
    // The position in the price list also picks the pot level further down. The price must be on
    // the list now in force, for a free spin as well.
    const qsizetype level = levels.indexOf(price);
    if (!linesValid || level < 0)
        return call.fail(GameServer::refused, "That bet is not on this machine");
    // A total bet is spread over the lines; the pay table counts in line prices.
    const Money stake = isTotalBet ? price : Money(price) * lines.size();
    // A total bet of 1000 on 20 lines counts as 50 a line. The division drops the remainder, and
    // the floor of 1 keeps a small bet such as 10 on 20 lines from paying nothing.
    const Money linePrice = isTotalBet ? std::max<Money>(1, price / lines.size()) : price;
    Money& balance = account.balance(room->moneyType);
    if (!isFree && balance < stake)
        return call.fail(3, "Not enough money for this spin");

    // The used spin is taken off before new ones are added below, so a free spin that wins 5 more
    // with 2 left ends at 6.
    if (isFree) {
        --room->freeCount;
    } else {
        balance -= stake;
        room->freePrice = price;
        room->freeLines = lines;
    }
    // This is a copy taken between stake and win, whereas balance is a reference into the account
    // and goes on changing.
    const Money moneyAfterBet = balance;
    const QList<QList<int>> faces = drawFaces(code);
    const Outcome outcome = evaluate(code, faces, lines, linePrice);

    SLOPot_Response& pot = sandbox.service<PotService>().change(code, room->machine);
    const bool isMain = room->moneyType == MoneyType::Main;
    // A list of total bets may be longer than the pot's, so higher levels share the last pot: with
    // three pots, bet level 4 uses pot 2. With no pots the result is -1, which the conditions
    // below rule out.
    const qsizetype potLevel = std::min<qsizetype>(level, pot.money.size() - 1);
    if (isMain && !isFree && potLevel >= 0)
        pot.money[potLevel] += stake * potSharePercent / 100;
    Money jackpot = 0;
    if (outcome.isJackpot && potLevel >= 0) {
        const Money seed = Money(pricesOf(MoneyType::Main).value(potLevel)) * lineCount * potSeedLines;
        // A main-currency jackpot empties the pot, this spin's own share included, and puts the
        // seed back in one step. The second currency leaves the pot alone and pays 200 stakes
        // instead.
        jackpot = isMain ? std::exchange(pot.money[potLevel], seed) : stake * 200;
        if (isMain)
            sandbox.service<PotService>().announceJackpot(account.user.displayName, "Slot " + code, jackpot);
    }
    balance += outcome.win + jackpot;
    room->freeCount += outcome.freeSpins;
    // The double-up may risk only the line wins of the latest paid spin. The jackpot is left out,
    // and a free spin or a losing one clears the amount.
    room->doubleStake = isFree ? 0 : outcome.win;

    SLO1_Response reply{.results = faces,
                        .win = outcome.win + jackpot,
                        .resultType = 3,
                        .lineResults = outcome.lines,
                        .payHu = jackpot,
                        .moneyAfterBet = moneyAfterBet};
    // A bonus preset in nextBonus opens whatever the reels show, and the exchange empties it so
    // that it serves once.
    if (outcome.opensBonus || !nextBonus.isEmpty()) {
        const QString id =
            !nextBonus.isEmpty() ? std::exchange(nextBonus, {}) : QString::number(sandbox.random.between(0, 3));
        openBonus(account, *room, id, stake);
        reply.miniGameId = id;
    }
    // One spin can win several things at once, but the reply has a single type, so the jackpot
    // goes before a bonus game and a bonus game before free spins.
    if (jackpot > 0)
        reply.resultType = SLO1_Response::Jackpot;
    else if (!reply.miniGameId.isEmpty())
        reply.resultType = SLO1_Response::Bonus;
    else if (outcome.freeSpins > 0)
        reply.resultType = SLO1_Response::FreeSpins;
    reply.freeCount = room->freeCount;
    reply.user = userOf(account);

    QList<int> symbols;
    for (const QList<int>& reel : faces)
        symbols.append(reel);
    // A free spin is logged with a stake of 0 and the jackpot apart from the line wins. The round
    // number comes from the counter that also numbers the time-outs.
    sandbox.service<PlayLog>().record({.gameId = code,
                                       .subGameId = room->machine,
                                       .roundId = QString::number(++m_round),
                                       .moneyType = room->moneyType,
                                       .results = symbols,
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = Play::lineStakes(lines, isFree ? 0 : stake),
                                                  .win = outcome.win,
                                                  .jackpot = jackpot}}});
    call.reply(reply);
}

void LineSlotService::openBonus(Account& account, Room& room, const QString& id, Money stake)
{
    Bonus bonus{.id = id, .stake = stake};
    int milliseconds = cardMilliseconds;
    if (id == slot_bonus::treasure) {
        milliseconds = treasureMilliseconds;
        // The prizes are settled before the first pick, each drawn on its own, so several chests
        // may hold the same multiple. With a stake of 500, a drawn multiple of 8 puts 4000 in the
        // chest.
        for (int chest = 0; chest < chestCount; ++chest)
            bonus.chests << chestPrizes[sandbox.random.between(0, std::size(chestPrizes) - 1)] * stake;
    } else if (id == slot_bonus::wheel) {
        milliseconds = wheelMilliseconds;
        bonus.turn = 1;
    } else if (id == slot_bonus::miniSlotState) {
        milliseconds = miniSlotMilliseconds;
        // Both start at the same 3 to 5 spins. Each spin lowers turn, while granted keeps the
        // first number for the state reply.
        bonus.turn = bonus.granted = sandbox.random.between(3, 5);
    } else {
        bonus.id = slot_bonus::card;
        bonus.totalWin = cardStart * stake;
    }
    // The game must be stored in the room before the timer is armed, because armTimeout() writes
    // the serial and end time into it.
    room.bonus = bonus;
    armTimeout(account, room, milliseconds);
}

// A bonus game left alone this long is ended here and the player told; a later move sets a new time.
void LineSlotService::armTimeout(const Account& account, Room& room, int milliseconds)
{
    Bonus& bonus = *room.bonus;
    // Timers already running are not cancelled. A new serial makes them harmless: an older one
    // still fires, finds another number and returns. Besides openBonus(), only a mini slot spin
    // sets a new time, so the wheel and card games keep the one they opened with.
    bonus.serial = int(++m_round);
    bonus.endsAt = sandbox.time.milliseconds() + milliseconds;
    const QString userId = account.user.userId;
    const int roomId = room.roomId;
    const int serial = bonus.serial;
    // The callback holds ids instead of references, because by then the room may have moved in its
    // list or the game may be over.
    sandbox.time.after(milliseconds / 1000.0, [this, userId, roomId, serial] {
        Room* open = roomOf(userId, roomId);
        Account* owner = sandbox.accounts.byUserId(userId);
        if (!open || !owner || !open->bonus || open->bonus->serial != serial)
            return;
        // The message is built first because endBonus() removes the game whose id it carries.
        const MiniGameTimeout timeout{open->code, roomId, open->bonus->id};
        endBonus(*owner, *open);
        sandbox.service<Ledger>().pushTo(*owner, "mni", 1, timeout);
    });
}

// One spin of the mini slot: three alike on one of its lines pay what three pay on the machine's own lines.
SLOSlotSpin_Response LineSlotService::miniSpin(Account& account, Room& room)
{
    Bonus& bonus = *room.bonus;
    const Symbols symbols = symbolsOf(room.code);
    const QList<std::array<int, 3>> pays = paysOf(room.code);
    SLOSlotSpin_Response result;
    if (!nextFaces.empty()) {
        result.results = nextFaces.front().mid(0, miniReels);
        nextFaces.pop_front();
    } else {
        const QList<int> strip = stripOf(symbols);
        for (int reel = 0; reel < miniReels; ++reel) {
            QList<int> cells;
            for (int row = 0; row < rowCount; ++row)
                cells << strip[sandbox.random.between(0, int(strip.size()) - 1)] % (symbols.ordinary + 1);
            // Each cell is drawn on its own instead of as a run of the strip. The remainder keeps
            // special symbols out: with 6 ordinary ones, 7, 8 and 9 become 0, 1 and 2, so the
            // bonus cell turns wild.
            result.results << cells;
        }
    }
    // The stake of the opening spin is spread over all the machine's lines, however many were
    // played, and never gives less than 1 a line.
    const Money linePrice = std::max<Money>(1, bonus.stake / lineCount);
    for (int line = 0; line < int(miniLines.size()); ++line) {
        QList<int> items;
        // Stays -1 until a symbol other than the wild turns up. Cells 0, 4, 4 match as symbol 4,
        // while 4, 0, 5 fail at the third reel.
        int symbol = -1;
        bool alike = result.results.size() == miniReels;
        for (int reel = 0; alike && reel < miniReels; ++reel) {
            const int cell = result.results[reel].value(miniLines[line][reel], -1);
            items << miniLines[line][reel];
            // A row missing from fixed faces reads as -1. It and symbols beyond the pay table
            // break the line, which also keeps the lookup below within bounds.
            if (cell < 0 || cell >= pays.size())
                alike = false;
            else if (cell != 0 && symbol >= 0 && cell != symbol)
                alike = false;
            else if (cell != 0)
                symbol = cell;
        }
        if (!alike)
            continue;
        // Three wilds leave symbol at -1, so they are paid as symbol 0.
        result.win += pays[std::max(0, symbol)][0] * linePrice;
        result.lineResults << LineResult{line, miniReels, items};
    }
    // The spin is counted before the result is filled in, so finish is true on the last one.
    // Removing the finished game is left to the caller.
    --bonus.turn;
    account.balance(room.moneyType) += result.win;
    QList<int> cells;
    for (const QList<int>& reel : result.results)
        cells.append(reel);
    sandbox.service<PlayLog>().record(
        {.gameId = room.code,
         .subGameId = room.machine,
         .roundId = QString::number(++m_round),
         .moneyType = room.moneyType,
         .results = cells,
         .plays = {
             {.userId = account.user.userId, .displayName = account.user.displayName, .bets = {}, .win = result.win}}});
    result.freeCount = bonus.turn;
    result.finish = bonus.turn <= 0;
    result.user = userOf(account);
    return result;
}

// What is still owed is paid: the wheel's spins left are spun, the card game's total is collected.
void LineSlotService::endBonus(Account& account, Room& room)
{
    Bonus& bonus = *room.bonus;
    Money& balance = account.balance(room.moneyType);
    if (bonus.id == slot_bonus::wheel) {
        // The last sector is left out of these spins: on the small wheel it holds no prize and
        // leads to the big wheel, which would need another spin. The range is the same for the big
        // wheel.
        for (; bonus.turn > 0; --bonus.turn)
            balance +=
                (bonus.isGold ? bigWheel : smallWheel)[sandbox.random.between(0, wheelSectors - 2)] * bonus.stake;
    } else if (bonus.id == slot_bonus::card && bonus.canReward) {
        balance += bonus.totalWin;
    } else if (bonus.id == slot_bonus::miniSlotState) {
        while (bonus.turn > 0)
            miniSpin(account, room);
    }
    // This comes last, since bonus refers to the object removed here.
    room.bonus.reset();
}

void LineSlotService::bonusState(const Call& call, Account& account, const SLO2_Request& request)
{
    Room* room = roomOf(account.user.userId, request.roomId);
    if (!room || !room->bonus || room->bonus->id != request.miniGameId)
        return call.fail(GameServer::refused, "No bonus game is open");
    call.reply(bonusReply(*room));
}

// On a null result the call has already been answered with a failure, so the caller must return
// without replying again.
LineSlotService::Room* LineSlotService::roomOfBonus(Account& account, int roomId, const QString& kind, const Call& call)
{
    Room* room = roomOf(account.user.userId, roomId);
    if (!room || !room->bonus || room->bonus->id != kind) {
        call.fail(GameServer::refused, "No bonus game is open");
        return nullptr;
    }
    return room;
}

void LineSlotService::bonusMove(const Call& call, Account& account, const SLO3_Request& request)
{
    // Text that is not a JSON object gives an empty one. Then a missing index reads as -1 and is
    // refused, while a missing big counts as a guess of small.
    const QJsonObject content = QJsonDocument::fromJson(request.content.toUtf8()).object();
    Room* room = roomOf(account.user.userId, request.roomId);
    if (!room)
        return call.fail(GameServer::refused, "You are not at this machine");
    Money& balance = account.balance(room->moneyType);
    SLO3_Response reply{.miniGameId = request.miniGameId};

    if (request.miniGameId == slot_bonus::treasure) {
        if (!roomOfBonus(account, request.roomId, slot_bonus::treasure, call))
            return;
        Bonus& bonus = *room->bonus;
        const int index = content.value("index").toInt(-1);
        if (index < 0 || index >= chestCount ||
            std::ranges::find(bonus.opened, index, &SLOOpenTreasure_Response::index) != bonus.opened.end())
            return call.fail(GameServer::refused, "Pick a closed chest");
        balance += bonus.chests[index];
        // The pick is not in the opened list yet, hence the + 1: with two chests open, the third
        // gives 3 >= 3 and finishes the game.
        SLOOpenTreasure_Response pick{
            .win = bonus.chests[index], .index = index, .finish = bonus.opened.size() + 1 >= picks};
        bonus.opened << pick;
        if (pick.finish) {
            // The stake is copied because reset() destroys the game that bonus refers to, and a
            // following game is played for the same stake.
            const Money stake = bonus.stake;
            // A preset game always follows. Otherwise one finished treasure game in three leads on
            // to the wheel.
            const bool chains = !nextBonus.isEmpty() || sandbox.random.between(0, 2) == 0;
            room->bonus.reset();
            if (chains) {
                pick.miniGameId = !nextBonus.isEmpty() ? std::exchange(nextBonus, {}) : slot_bonus::wheel;
                openBonus(account, *room, pick.miniGameId, stake);
            }
        }
        pick.user = userOf(account);
        reply.win = int(pick.win);
        reply.finish = pick.finish;
        reply.content = QString::fromUtf8(json::serialize(pick));
    } else if (request.miniGameId == slot_bonus::doubleUp) {
        if (room->doubleStake <= 0 || room->bonus)
            return call.fail(GameServer::refused, "There is no win to double");
        // Taking the amount out of the room allows one double-up per win, whichever way it goes.
        const Money stake = std::exchange(room->doubleStake, 0);
        const int drawn = sandbox.random.between(1, 12); // 7 and up is big
        const bool won = (drawn >= 7) == content.value("big").toBool();
        // The win is already in the balance, so a right guess on 500 adds another 500 and reports
        // 1000. A wrong one takes 500 back, or just 300 if no more is left, so the balance does
        // not fall below zero.
        balance += won ? stake : -std::min(stake, balance);
        const SLODouble_Response result{userOf(account), won ? stake * 2 : 0, drawn, true, room->freeCount};
        reply.win = int(result.win);
        reply.result = drawn;
        reply.finish = true;
        reply.content = QString::fromUtf8(json::serialize(result));
    } else if (request.miniGameId == slot_bonus::miniSlot) {
        if (!room->bonus || room->bonus->id != slot_bonus::miniSlotState || room->bonus->turn <= 0)
            return call.fail(GameServer::refused, "There are no mini slot spins");
        const SLOSlotSpin_Response result = miniSpin(account, *room);
        // miniSpin() has already paid the win. What remains is to close the game after its last
        // spin or give the player fresh time for the next.
        if (result.finish)
            room->bonus.reset();
        else
            armTimeout(account, *room, miniSlotMilliseconds);
        reply.win = int(result.win);
        reply.finish = result.finish;
        reply.content = QString::fromUtf8(json::serialize(result));
    } else {
        return call.fail(GameServer::refused, "Unknown move");
    }
    reply.user = userOf(account);
    call.reply(reply);
}

void LineSlotService::wheelOrCard(const Call& call, Account& account, const MNI1_Request& request)
{
    Room* room = roomOfBonus(account, request.roomId, request.miniGameId, call);
    if (!room)
        return;
    Bonus& bonus = *room->bonus;
    Money& balance = account.balance(room->moneyType);
    MNI1_Response reply{request.miniGameId, {}};
    if (bonus.id == slot_bonus::wheel) {
        const int sector = sandbox.random.between(0, wheelSectors - 1);
        const bool wasGold = bonus.isGold;
        Money win = 0;
        --bonus.turn;
        // Reaching the big wheel pays nothing yet and returns the spin just used: turn goes from 1
        // to 0 and back to 1, so the game stays open. On the big wheel the same sector is an
        // ordinary prize.
        if (!wasGold && sector == wheelSectors - 1) {
            bonus.isGold = true; // the big wheel, with a spin of its own
            ++bonus.turn;
        } else {
            win = (wasGold ? bigWheel : smallWheel)[sector] * bonus.stake;
        }
        balance += win;
        bonus.totalWin += win;
        const bool finish = bonus.turn <= 0;
        const QString text = win > 0 ? "+" + QString::number(win) : QStringLiteral("BIG WHEEL");
        reply.content = QString::fromUtf8(
            json::serialize(MNI1_VQMM_Response{bonus.isGold, win, account.user.m, sector, text, finish, bonus.turn}));
        if (finish)
            room->bonus.reset();
    } else {
        // Guess the colour of the next card: 0 red, 1 black. A right guess doubles the total.
        const int choice = QJsonDocument::fromJson(request.content.toUtf8()).object().value("index").toInt(-1);
        if ((choice != 0 && choice != 1) || bonus.drawn >= cardSlots)
            return call.fail(GameServer::refused, "Choose red or black");
        // Each guess gets a new deck, so earlier cards do not change the odds of the next.
        Deck deck(sandbox.random);
        const Card card = deck.draw();
        const bool isBlack = card.CardType >= 2;
        ++bonus.drawn;
        const bool right = isBlack == (choice == 1);
        // From a stake of 500 the total starts at 1000 and goes to 2000, then 4000; a wrong guess
        // drops it to 0 and ends the game.
        bonus.totalWin = right ? bonus.totalWin * 2 : 0;
        bonus.canReward = right;
        const bool finish = !right || bonus.drawn >= cardSlots;
        // The last right guess pays by itself, because the game closes here and collect() would no
        // longer find it. Before that the player chooses between collecting and guessing on.
        if (finish && right)
            balance += bonus.totalWin;
        reply.content = QString::fromUtf8(
            json::serialize(MNI1_LuckyCard_Response{bonus.totalWin, wireText(card), finish, right && !finish}));
        if (finish)
            room->bonus.reset();
    }
    call.reply(reply);
}

void LineSlotService::collect(const Call& call, Account& account, const MNI2_Request& request)
{
    Room* room = roomOfBonus(account, request.roomId, slot_bonus::card, call);
    if (!room)
        return;
    // The starting total cannot be taken without a right guess. Removing the game after paying
    // makes a second collect fail.
    if (!room->bonus->canReward)
        return call.fail(GameServer::refused, "Nothing to collect yet");
    account.balance(room->moneyType) += room->bonus->totalWin;
    room->bonus.reset();
    call.reply(
        MNI2_Response{slot_bonus::card, QString::fromUtf8(json::serialize(MNI2_LuckyCard_Response{account.user.m}))});
}

} // namespace sandbox
