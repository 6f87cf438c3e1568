/*
 * Describes the boards as data: each board function returns a title, a game key and its lists, and
 * each list joins an address with typed columns and a tab title. wins() and eventRanking() build
 * the lists that several boards share, and prizeColumns() the columns common to the event rankings
 * and DaiPhu. The order of the lists matters, because the tab constants in the header count by it.
 */
#include "views/common/rankings/ranking_boards.h"

#include "config/server_configs.h"
#include "network/txm.h"
#include "views/common/rankings/medals.h"
#include "views/common/tables/columns.h"

namespace RankingBoards {
namespace {

// The placeholders are still plain text in the addresses built here. DaiPhu and the streak lists
// of TopTX use only the first two.
const QString gameQuery = "{token}{user_id}{game_id}{sub}";

// Honours and jackpots have the same rows; only the path, the tab title and the heading over
// total_win differ.
WebList wins(const QString& path, const QString& tabTitle, const QString& amountTitle)
{
    using Win = TopHonorJackpotData;
    const Columns<Win> rowColumns{
        columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Win::time),
        columns::text("game", LanguageManager::LoadKey("COLUMN_GAME"), &Win::service),
        columns::text("player", LanguageManager::LoadKey("COLUMN_PLAYER"), &Win::display_name, 4),
        columns::money("won", amountTitle, &Win::total_win),
    };
    return {path + gameQuery, rowColumns, tabTitle};
}

WebList honours()
{
    return wins(ServerConfigs::RankTopGame, LanguageManager::LoadKey("RANKING_HONOURS"),
                LanguageManager::LoadKey("COLUMN_WON"));
}

WebList jackpots()
{
    return wins(ServerConfigs::RankTopJackpot, LanguageManager::LoadKey("RANKING_JACKPOTS"),
                LanguageManager::LoadKey("COLUMN_JACKPOT"));
}

// Rank and points are handed in as cell functions, because in these two columns the event rankings
// and DaiPhu differ. Place needs the members display_name, gift and value.
template <class Place>
Columns<Place> prizeColumns(decltype(Column<Place>::cell) rank, decltype(Column<Place>::cell) points)
{
    // Only the heading of the usual rank column is taken; the caller's function fills the cells.
    return {
        {medals::rank<Place>().head, rank},
        medals::player(&Place::display_name),
        {{"points", LanguageManager::LoadKey("COLUMN_POINTS"), 3, Qt::AlignRight}, points},
        columns::text("prize", LanguageManager::LoadKey("COLUMN_PRIZE"), &Place::gift),
        columns::money("prizeValue", LanguageManager::LoadKey("COLUMN_VALUE"), &Place::value),
    };
}

WebList eventRanking(const QString& address, const QString& tabTitle)
{
    // Medals go by position, but from index 3 on the rank is the server's own stt, which need not
    // be the index plus one.
    const auto rank = [](const TopKorvanData& place, int index) {
        return index < medals::count ? medals::rankCell(index) : Cell{.text = place.stt, .bold = true};
    };
    const auto points = [](const TopKorvanData& place, int) { return Cell{place.total_vip_point}; };
    return {address, prizeColumns<TopKorvanData>(rank, points), tabTitle};
}

WebList gameEvent()
{
    return eventRanking(ServerConfigs::RankTopKorvan + gameQuery, LanguageManager::LoadKey("RANKING_EVENT"));
}

} // namespace

WebBoard TopHonorJackpot(GameKey game)
{
    return {LanguageManager::LoadKey("RANKING_TOP_WINNERS"), game, {honours(), jackpots()}};
}

WebBoard TopHonorXDM()
{
    // The event ranking is the second list here, so jackpotTab does not fit this board.
    return {LanguageManager::LoadKey("RANKING_TOP_XDM"), {GameEnum::XDM}, {honours(), gameEvent()}};
}

WebBoard Top3C()
{
    return {LanguageManager::LoadKey("RANKING_TOP_3C"), {GameEnum::TuLinh}, {honours(), jackpots(), gameEvent()}};
}

WebBoard TopTDN()
{
    // The three lists differ only in the last character of the address: "&type=0", "&type=1" and
    // "&type=2".
    const QString address = ServerConfigs::THIENDIA + gameQuery + "&type=";
    return {LanguageManager::LoadKey("RANKING_TOP_TDN"),
            {GameEnum::XDM},
            {eventRanking(address + u'0', LanguageManager::LoadKey("RANKING_TDN_HEAVEN")),
             eventRanking(address + u'1', LanguageManager::LoadKey("RANKING_TDN_EARTH")),
             eventRanking(address + u'2', LanguageManager::LoadKey("RANKING_TDN_PEOPLE"))}};
}

WebBoard DaiPhu()
{
    const auto points = [](const DaiPhuResponse& place, int index) {
        // Only the rows with medals are masked: "12345000" is shown as "*****000" at index 2 and
        // whole at index 3.
        return Cell{index < medals::count ? maskedPoints(place.total_vip_point) : place.total_vip_point};
    };
    // Unlike in eventRanking, ranks below the medals are counted from the row's position, so index
    // 3 reads "4".
    const WebList list(ServerConfigs::RankTopDaiPhu + QString("{token}{user_id}"),
                       prizeColumns<DaiPhuResponse>(medals::rank<DaiPhuResponse>().cell, points));
    // The game key stays empty, as the address has no placeholder for a game.
    return {LanguageManager::LoadKey("RANKING_DAI_PHU"), {}, {list}};
}

WebBoard TopTX()
{
    const GameKey taiXiu{GameEnum::TaiXiu};
    // Builds both streak tabs from one row type, which carries the winning and the losing figures
    // side by side; isWinning picks the pair to show.
    const auto streaks = [](const char* path, const QString& tabTitle, bool isWinning) {
        using Run = TXM20_Response;
        // Captured by value, because the cell functions live on in the returned list after
        // isWinning is gone.
        const auto length = [isWinning](const Run& run, int) {
            return Cell{.text = QString::number(isWinning ? run.topWin : run.topLose), .bold = true};
        };
        const auto staked = [isWinning](const Run& run, int) {
            return columns::moneyCell(isWinning ? run.totalBetWin : run.totalBetLose);
        };
        return WebList(QString(path) + "{token}{user_id}",
                       Columns<Run>{medals::rank<Run>(),
                                    medals::player(&Run::displayName),
                                    {{"streak", LanguageManager::LoadKey("COLUMN_STREAK"), 2, Qt::AlignRight}, length},
                                    {{"staked", LanguageManager::LoadKey("COLUMN_BET"), 3, Qt::AlignRight}, staked}},
                       tabTitle);
    };
    // These four lists must keep the order of TopTXTab: winners 0, winning streaks 1, losing
    // streaks 2, event 3.
    return {LanguageManager::LoadKey("RANKING_TOP_TX"),
            taiXiu,
            {wins(ServerConfigs::RankTXTopGame, LanguageManager::LoadKey("RANKING_HONOURS"),
                  LanguageManager::LoadKey("COLUMN_WON")),
             streaks(ServerConfigs::RankTXLineWin, LanguageManager::LoadKey("RANKING_WIN_STREAKS"), true),
             streaks(ServerConfigs::RankTXLineLose, LanguageManager::LoadKey("RANKING_LOSE_STREAKS"), false),
             eventRanking(ServerConfigs::RankTXTopEvent + gameQuery, LanguageManager::LoadKey("RANKING_EVENT"))}};
}

WebBoard TopFish()
{
    return {LanguageManager::LoadKey("RANKING_TOP_FISH"), {GameEnum::BanCa}, {honours(), jackpots()}};
}

WebBoard TopBauCua()
{
    return {LanguageManager::LoadKey("RANKING_TOP_BAU_CUA"), {GameEnum::BCC}, {honours(), jackpots(), gameEvent()}};
}

QString maskedPoints(QString points)
{
    // The length never changes: "12345000" becomes "*****000", "123" becomes "***", and an empty
    // text stays empty.
    const qsizetype hidden = std::min<qsizetype>(points.size(), 5);
    return points.replace(0, hidden, QString(hidden, u'*'));
}

} // namespace RankingBoards
