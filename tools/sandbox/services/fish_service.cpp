/*
 * Charges players for hit reports, decides whether a claimed kill is granted, and trades money for
 * fish coins and back. A paid hit feeds the pot of its bet level before the draw, and the pot's
 * size in turn sets both the chance and the pay of the jackpot fish. Granted kills go into the
 * player's history, the event standing and, when large enough, the honour lists. The pots
 * themselves live in PotService, under "fis".
 */
#include "sandbox/services/fish_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"

#include <cmath>

namespace sandbox {
namespace {

constexpr int historyKept = 200;
constexpr int honoursKept = 30;
constexpr int bigWinTimes = 30;   // a kill paying this many bets is a big win
constexpr int superWinTimes = 80; // and this many, a super win
constexpr int seats = 4;

} // namespace

// What is paid, what is received one for one, and how the history names it.
struct FishService::Trade {
    Money User::*from;
    Money User::*to;
    const char* notEnough;
    int historyType;
};

const FishService::Trade FishService::buying{&User::m, &User::x, "Not enough money to buy these fish coins",
                                             FisHistoryType::Bought};
const FishService::Trade FishService::exchanging{&User::x, &User::m, "Not enough fish coins to exchange",
                                                 FisHistoryType::Exchanged};

FishService::FishService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.service<PotService>().change("fis").money = potSeed;
    // The sandbox's own players have played before, so that the honour boards are not empty.
    const qint64 now = sandbox.time.unixTime();
    // Entries are appended with growing age, which keeps both lists newest first, as the later
    // prepends expect.
    for (int i = 0; i < 4; ++i) {
        const Money bet = betValues[1 + i % 3];
        const QString day = timeText(int(now - (i + 1) * 5400));
        m_jackpots.append({botNames[i], potSeed[1 + i % 3], day, bet});
        m_bigWins.append(
            {"", botNames[i + 4], bet * (40 + 20 * i), bet, now - (i + 1) * 3600, day, i % 2 ? FisWinType::Super : 1});
    }

    GameServer& game = sandbox.game;
    game.on<FIS1_Request>("fis", 1, [](const Call& call, const FIS1_Request&) {
        call.reply(FIS1_Response{fishes, betValues});
    });
    game.onPlayer<FIS2_Request>("fis", 2, std::bind_front(&FishService::hit, this));
    game.onPlayer<FIS10_Request>("fis", 10, std::bind_front(&FishService::trade, this, std::cref(buying)));
    game.onPlayer<FIS11_Request>("fis", 11, std::bind_front(&FishService::trade, this, std::cref(exchanging)));
    game.onPlayer<FIS4_Request>("fis", 4, [this](const Call& call, Account& account, const FIS4_Request& request) {
        const QList<FIS4_Response>& rows = m_own.value(account.user.userId).history;
        const int offset = std::max(0, request.offset);
        // An offset past the end gives an empty page and a page holds at most 50 rows. A negative
        // max must become 0, because mid would take -1 as everything up to the end.
        call.reply(rows.mid(std::min<qsizetype>(offset, rows.size()), std::clamp(request.max, 0, 50)));
    });
    game.on<FIS5_Request>("fis", 5, [this](const Call& call, const FIS5_Request&) {
        QList<FIS5_Response> rows;
        for (const FIS7_Response& win : m_bigWins)
            rows.append({win.displayName, win.win, win.day});
        call.reply(rows);
    });
    game.on<FIS6_Request>("fis", 6, [this](const Call& call, const FIS6_Request&) { call.reply(m_jackpots); });
    game.on<FIS7_Request>("fis", 7, [this](const Call& call, const FIS7_Request&) { call.reply(m_bigWins); });
    game.on<FIS8_Request>("fis", 8, [this](const Call& call, const FIS8_Request&) {
        QList<FIS8_Response> rows = m_event.values();
        // Rows arrive in order of user id, and the stable sort keeps that order between equal
        // wins. The top three prices are 100000, 50000 and 33333.
        std::ranges::stable_sort(rows, std::greater(), &FIS8_Response::win);
        rows.resize(std::min<qsizetype>(rows.size(), honoursKept));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            rows[i].gift = i < 3 ? QStringLiteral("Fish coins") : QString("");
            rows[i].price = i < 3 ? QString::number(100'000 / (i + 1)) : QString("");
        }
        call.reply(rows);
    });
}

// Adds missing levels from their seeds before indexing, so any level within betValues is present.
// The reference leads into the service's list; use it at once rather than keeping it.
Money& FishService::pot(int level)
{
    QList<Money>& money = sandbox.service<PotService>().change("fis").money;
    while (money.size() < betValues.size())
        money.append(potSeed[money.size()]);
    return money[level];
}

double FishService::killChance(const fis::Fish& fish, int level)
{
    // A fish costs bullet - 1 hits before the one that may kill it, then 1 / p hits on average: its pay over that
    // cost must stay below the return rate.
    const Money bet = betValues[level];
    const double times = fish.id == fis::jackpotId ? double(pot(level)) / double(bet) : double(fish.mul);
    const double hitsBefore = std::max(fish.bullet, 1) - 1;
    // With mul 20 and bullet 8: 20 / 0.95 - 7 is about 14.05, a chance of 7.1%. The 7 hits before
    // and 14.05 on average cost 21.05 bets for a pay of 20, which is 95%. A jackpot pot at its
    // seed is worth 5000 bets, and its chance falls as the pot grows.
    const double needed = times / returnRate - hitsBefore;
    return needed <= 1 ? 1.0 : 1.0 / needed;
}

bool FishService::drawKill(const fis::Fish& fish, int level)
{
    // Preset draws are used up one for each claimed kill, a computer seat's claims included.
    if (!nextKills.empty()) {
        const bool kill = nextKills.front();
        nextKills.pop_front();
        return kill;
    }
    return sandbox.random.real() < killChance(fish, level);
}

// Validates, charges, draws, then pays and records. Refusals come before the charge, so a refused
// shot costs nothing.
void FishService::hit(const Call& call, Account& account, const FIS2_Request& request)
{
    // The level is the bet's position in betValues, or -1 for a bet that is not offered; it also
    // selects the pot.
    const qsizetype level = betValues.indexOf(request.bulletType);
    const auto fish = std::ranges::find(fishes, request.id, &fis::Fish::id);
    if (level < 0 || fish == fishes.end() || request.heart < 0)
        return call.fail(GameServer::refused, "That shot is not in this room");
    // A null name means the player's own shot. A name that is present but blank is refused.
    const bool isBot = !request.bot.isNull();
    if (isBot && (request.bot.trimmed().isEmpty() || request.pos < 0 || request.pos >= seats))
        return call.fail(GameServer::refused, "That seat is not in this room");

    botReports += isBot ? 1 : 0;
    User& user = account.user;
    // A computer seat's shots are the client's own play: they touch no account and no list.
    if (!isBot) {
        if (user.x < request.bulletType)
            return call.fail(6, "Not enough fish coins for this shot");
        user.x -= request.bulletType;
        // A shot of 1000 adds 20 to its level's pot. This comes before the draw, so a jackpot
        // includes the share of the shot that wins it.
        pot(int(level)) += request.bulletType * potSharePercent / 100;
    }
    FIS2_Response verdict{.xu = user.x, .fishId = -1, .bot = request.bot, .pos = request.pos};
    // A report with heart above 0 is an ordinary hit: it is charged but makes no draw and uses up
    // no preset one.
    if (request.heart == 0 && drawKill(*fish, int(level))) {
        verdict.fishId = fish->id;
        if (fish->id == fis::jackpotId) {
            verdict.inc = pot(int(level));
            // The prize is read before the pot goes back to its seed. A computer seat's jackpot
            // leaves the pot as it is.
            if (!isBot)
                pot(int(level)) = potSeed[level];
        } else {
            verdict.inc = Money(std::floor(double(request.bulletType) * double(fish->mul)));
        }
        if (!isBot) {
            user.x += verdict.inc;
            verdict.xu = user.x;
            const QString day = timeText(int(sandbox.time.unixTime()));
            note(user.userId, {fish->id, request.bulletType, verdict.inc, day, 1});
            FIS8_Response& standing = m_event[user.userId];
            standing.userId = user.userId;
            standing.displayName = user.displayName;
            // Adds up what kills paid, without subtracting the cost of the shots.
            standing.win += verdict.inc;
            standing.time = sandbox.time.unixTime();
            standing.day = day;
            if (fish->id == fis::jackpotId) {
                m_jackpots.prepend({user.displayName, verdict.inc, day, request.bulletType});
                m_jackpots.resize(std::min<qsizetype>(m_jackpots.size(), honoursKept));
                sandbox.service<PotService>().announceJackpot(user.displayName, "Fish Hunt", verdict.inc);
            }
            // At a bet of 100, a big win starts at 3000 and a super win at 8000. A jackpot at its
            // seed pays 5000 bets, so it enters this list as well as its own.
            if (verdict.inc >= request.bulletType * bigWinTimes) {
                const int type =
                    verdict.inc >= request.bulletType * superWinTimes ? FisWinType::Super : FisWinType::Big;
                m_bigWins.prepend({user.userId, user.displayName, verdict.inc, request.bulletType,
                                   sandbox.time.unixTime(), day, type});
                m_bigWins.resize(std::min<qsizetype>(m_bigWins.size(), honoursKept));
            }
        }
    }
    call.reply(verdict);
}

void FishService::trade(const Trade& way, const Call& call, Account& account, const FIS10_Request& request)
{
    User& user = account.user;
    // A negative amount would pass the balance check and run the trade backwards.
    if (request.value <= 0)
        return call.fail(GameServer::refused, "Please enter an amount above 0");
    if (user.*way.from < request.value)
        return call.fail(3, way.notEnough);
    user.*way.from -= request.value;
    user.*way.to += request.value;
    note(user.userId, {0, 0, request.value, timeText(int(sandbox.time.unixTime())), way.historyType});
    call.reply(FIS10_Response{user.m, user.x});
}

void FishService::note(const QString& userId, FIS4_Response row)
{
    QList<FIS4_Response>& history = m_own[userId].history;
    history.prepend(std::move(row));
    // Drops the oldest rows beyond the limit. Taking the smaller size matters, since resize would
    // pad a shorter list with blank rows.
    history.resize(std::min<qsizetype>(history.size(), historyKept));
}

} // namespace sandbox
