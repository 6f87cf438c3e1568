/*
 * Sells spins that turn three weighted wheels at once and books all their prizes together. A spin
 * uses a free turn if there is one and otherwise takes the stake, a share of which feeds the pot.
 * Each wheel is then drawn, the prizes are summed, and only after the last wheel are the money
 * balances credited, the play logged and the reply sent. The pot itself lives in PotService under
 * "spn"; this code seeds it, raises it and empties it.
 */
#include "sandbox/services/lucky_wheel_service.h"

#include "core/string_class.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"

namespace sandbox {
namespace {

// The amount the pot starts from and falls back to when a jackpot is paid.
constexpr Money potSeed = 15'500;
constexpr int potSharePercent = 2;

// The leading 0 of the item is a placeholder for the index, which spin fills in. The gift type
// decides the balance: spin adds type 0 to m and type 1 to mk.
LuckyWheelService::Sector money(int type, Money value, int weight)
{
    const QString currency = type == 0 ? "Gem" : "Gom";
    return {{0, type == 0 ? 0 : 1, {type, value, StringClass::FormatFormMoney(value) + " " + currency}}, weight};
}

LuckyWheelService::Sector luck(int weight)
{
    // No branch in spin handles gift type 9, so this sector pays nothing. The jackpot sector has
    // the same type and is told apart by isJackpot alone.
    return {{0, 9, {9, 0, "Good luck"}}, weight};
}

LuckyWheelService::Sector experience(Money points, int weight)
{
    return {{0, 3, {2, points, QString::number(points) + " EXP"}}, weight};
}

LuckyWheelService::Sector turns(int count, int weight)
{
    // The gift only describes the prize to the client; the turns are granted through the sector's
    // freeTurns field, so both must carry the same count.
    return {
        {0, 2, {5, count, QString::number(count) + (count == 1 ? " free spin" : " free spins")}}, weight, false, count};
}

} // namespace

const QList<QList<LuckyWheelService::Sector>>& LuckyWheelService::wheels()
{
    // A weight matters only relative to the sum of its own wheel. The first wheel adds up to 141,
    // so its jackpot of weight 1 comes once in 141 spins on average. A sector's position is the
    // index sent to the client, so reordering changes what players see.
    static const QList<QList<Sector>> all{
        {money(0, 1000, 20),
         money(0, 2000, 14),
         money(0, 5000, 8),
         {{0, 9, {9, 0, "Jackpot"}}, 1, true},
         money(0, 500, 22),
         money(0, 10000, 4),
         money(0, 3000, 10),
         money(0, 20000, 2),
         money(0, 1000, 20),
         money(0, 50000, 1),
         money(0, 2000, 14),
         luck(25)},
        {money(1, 100, 20), money(1, 200, 16), money(1, 500, 10), money(1, 1000, 6), money(1, 2000, 3),
         money(1, 5000, 1), luck(25), money(1, 300, 14)},
        {turns(1, 10), experience(10, 20), luck(25), turns(2, 4), experience(20, 10), luck(25), experience(50, 3),
         experience(5, 20)},
    };
    return all;
}

LuckyWheelService::LuckyWheelService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.on<EmptyRequest>("spn", 0, [this](const Call& call, EmptyRequest) { enter(call); });
    sandbox.game.on<SPN99_Request>("spn", 99, [this](const Call& call, SPN99_Request) { enter(call); });
    sandbox.game.onPlayer<SPN3_Request>("spn", 3, std::bind_front(&LuckyWheelService::spin, this));
}

// Also serves connections that have not logged in: they join the audience and are shown no free
// turns.
void LuckyWheelService::enter(const Call& call)
{
    if (!call.connection)
        return;
    call.connection->rooms.insert(audience);
    const Account* account = call.connection->account;
    call.reply(SPN0_Response{roomId, bet, account ? freeTurnsOf(*account) : 0});
}

// Picks a number below the sum of the weights and subtracts weights until it drops below zero. On
// the third wheel, 12 becomes 2 after the first sector (10) and -18 after the second (20), so
// index 1 is drawn.
int LuckyWheelService::draw(const QList<Sector>& wheel)
{
    int total = 0;
    for (const Sector& sector : wheel)
        total += sector.weight;
    int at = sandbox.random.between(0, total - 1);
    for (int i = 0; i < wheel.size(); ++i) {
        if ((at -= wheel[i].weight) < 0)
            return i;
    }
    return 0;
}

void LuckyWheelService::spin(const Call& call, Account& account, const SPN3_Request& request)
{
    if (request.roomId != roomId || request.bet != bet)
        return call.fail(GameServer::refused, "That wheel is not here");
    // Read before operator[] below, which inserts 0 for a new player. In the other order the first
    // free turn would be lost.
    const int owed = freeTurnsOf(account);
    int& free = freeTurns[account.user.userId];
    free = owed;
    const bool isFree = free > 0;
    if (!isFree && account.user.m < bet)
        return call.fail(3, "Not enough money for a spin");
    if (isFree)
        --free;
    else
        account.user.m -= bet;
    // Taken after the stake and before any prize, so the client can show the two steps separately.
    const Money moneyAfterBet = account.user.m;

    SLOPot_Response& pot = sandbox.service<PotService>().change("spn");
    // Only the first of the three amounts is used by this game.
    if (pot.money.isEmpty())
        pot.money = {potSeed, 0, 0};
    // Free turns add nothing; a paid spin adds 5,000 * 2 / 100 = 100.
    if (!isFree)
        pot.money[0] += bet * potSharePercent / 100;

    SPN3_Response reply;
    Money jackpot = 0;
    for (int wheel = 0; wheel < wheels().size(); ++wheel) {
        // Drawn even when a fixed sector replaces it, so fixing a result does not shift the random
        // numbers that later draws receive.
        const int drawn = draw(wheels()[wheel]);
        const int fixed = nextSectors.value(wheel, -1);
        // A missing, negative or too large entry in nextSectors leaves the random draw in force.
        const int index = fixed >= 0 && fixed < wheels()[wheel].size() ? fixed : drawn;
        const Sector& sector = wheels()[wheel][index];
        // A copy, because the tables are shared by all spins and the index is written into it.
        VQMMItem item = sector.item;
        item.index = index;
        reply.items.append(item);
        // Tested before the gift type. The exchange takes the whole pot and leaves the seed behind
        // in one step.
        if (sector.isJackpot)
            jackpot = std::exchange(pot.money[0], potSeed);
        else if (item.gift.type == 0)
            reply.winMoney += item.gift.value;
        else if (item.gift.type == 1)
            reply.winMoneyK += item.gift.value;
        else if (item.gift.type == 2)
            account.user.exp += int(item.gift.value);
        // Added after the used turn was taken off, so a free spin that wins one free spin leaves
        // the count unchanged.
        free += sector.freeTurns;
    }
    nextSectors.clear();
    if (jackpot > 0)
        sandbox.service<PotService>().announceJackpot(account.user.displayName, "Lucky Wheel", jackpot);
    // The jackpot is kept out of reply.winMoney and travels in payHu, so it has to be added here
    // separately.
    account.user.m += reply.winMoney + jackpot;
    account.user.mk += reply.winMoneyK;

    // Built after the credits, so it carries the final balances.
    reply.user = UserResult{account.user.userId, account.user.displayName, account.user.m, account.user.mk};
    reply.freeTurn = free;
    reply.payHu = jackpot;
    reply.moneyAfterBet = moneyAfterBet;
    QStringList prizes;
    for (const VQMMItem& item : reply.items)
        prizes << item.gift.description;
    sandbox.service<PlayLog>().record({.gameId = "SPN",
                                       .roundId = QString::number(++m_round),
                                       .resultText = prizes.join(", "),
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = {{0, isFree ? 0 : bet}},
                                                  .win = reply.winMoney + jackpot,
                                                  .jackpot = jackpot}}});
    call.reply(reply);
}

} // namespace sandbox
