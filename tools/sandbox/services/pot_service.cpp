/*
 * Keeps the jackpot pots and the list of recent winners, and serves both to clients. Other
 * services reach a pot through change(), which also marks the pots as changed; a timer sends the
 * whole list when it finds the mark, so many changes between two ticks cost one push. Requests are
 * answered from the same list through find(), which leaves the mark alone.
 */
#include "sandbox/services/pot_service.h"

#include "sandbox/bots.h"

namespace sandbox {
namespace {

constexpr std::pair<const char*, Money> seedMoney[] = {
    {"txm", 482'105}, {"pkm", 98'040}, {"spn", 15'500}, {"xes", 29'601}, {"xhk", 33'870}, {"SLO", 71'152},
    {"SL3", 54'320},  {"S34", 41'275}, {"S3W", 38'900}, {"fis", 62'480}, {"lho", 27'730}, {"pkj", 45'060},
};

// Holds copies of both ids, so the predicate may outlive the arguments.
auto isPotOf(const QString& gameId, const QString& subGameId)
{
    return [=](const SLOPot_Response& pot) {
        return pot.gameId.compare(gameId, Qt::CaseInsensitive) == 0 && pot.subGameId == subGameId;
    };
}

} // namespace

PotService::PotService(Sandbox& sandbox) : Service(sandbox)
{
    // Three amounts a game, ten times apart: 98'040, 980'400 and 9'804'000 for "pkm".
    for (const auto& [gameId, seed] : seedMoney)
        change(gameId).money = {seed, seed * 10, seed * 100};
    // Drops any mark that change() left while seeding.
    m_hasChanged = false;
    // The bots have won a few already, so that the feed has something to show.
    const char* games[] = {"Mini Poker", "Lucky Wheel", "Tài Xỉu"};
    for (int i = 0; i < 3; ++i)
        winners.append({sandbox.time.unixTime() - (i + 1) * 3600, botNames[i], games[i], seedMoney[i + 1].second * 10});

    GameServer& game = sandbox.game;
    game.on<EmptyRequest>("hux", 11, [this](const Call& call, const EmptyRequest&) { call.reply(m_pots); });
    game.on<EmptyRequest>("hux", 50, [this](const Call& call, const EmptyRequest&) { call.reply(winners); });
    game.on<HUX10_Request>("hux", 10, [this](const Call& call, const HUX10_Request& request) {
        call.reply(find(request.gameId, request.subGameId));
    });
    game.on<HuRequest>("hux", 0, [this](const Call& call, const HuRequest& request) {
        call.reply(HuInfo{.money = find(request.gameId, "0").money, .gameId = request.gameId});
    });

    sandbox.time.every(pushInterval, [this] {
        // Reads and clears the mark in one step. The member is named through this, because plain
        // sandbox would mean the constructor's parameter, which is not captured.
        if (std::exchange(m_hasChanged, false))
            this->sandbox.game.push("hux", 11, m_pots);
    });
}

// The reference points into m_pots. Asking for a pot that is not there yet adds it and may move
// the others, so don't keep a reference across such a call.
SLOPot_Response& PotService::change(const QString& gameId, int subGameId)
{
    m_hasChanged = !sandbox.game.connections().isEmpty(); // a client that comes later asks
    const QString index = QString::number(subGameId);
    const auto pot = std::ranges::find_if(m_pots, isPotOf(gameId, index));
    return pot != m_pots.end() ? *pot : m_pots.emplaceBack(SLOPot_Response{.gameId = gameId, .subGameId = index});
}

void PotService::announceJackpot(const QString& displayName, const QString& gameName, Money amount)
{
    constexpr qsizetype keptWinners = 20;
    const HUX50_Response winner{sandbox.time.unixTime(), displayName, gameName, amount};
    winners.prepend(winner);
    // Only ever shortens: 21 entries become 20, while 4 stay 4.
    winners.resize(std::min(winners.size(), keptWinners));
    sandbox.game.push(
        "not", 0,
        NotifyMessage{displayName + " won the jackpot of " + gameName, 1, winner.time, displayName, gameName, amount});
}

// An unknown pot gets a reply with its ids and no amounts set, and is not added to the list.
SLOPot_Response PotService::find(const QString& gameId, const QString& subGameId) const
{
    const auto pot = std::ranges::find_if(m_pots, isPotOf(gameId, subGameId));
    return pot != m_pots.end() ? *pot : SLOPot_Response{.gameId = gameId, .subGameId = subGameId};
}

} // namespace sandbox
