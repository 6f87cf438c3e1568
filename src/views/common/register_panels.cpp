#include "views/common/register_panels.h"

#include "hub/content_pages.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "views/common/chat/chat_recycle_view.h"
#include "views/common/chat/chat_view.h"
#include "views/common/chat/lobby_chat_view.h"
#include "views/common/history/history_boards.h"
#include "views/common/history/xoc_dia_history_view.h"
#include "views/common/rankings/ranking_boards.h"
#include "views/common/rankings/ranking_popup.h"
#include "views/common/rankings/top_honor_view.h"
#include "views/common/rankings/top_player_content_view.h"

namespace {

constexpr GameKey firstSlotMachine{GameEnum::SlotMachine};

template <class Popup>
void addPopup(const QString& name)
{
    Screens::add<Popup>(name, [](Popup& popup, const std::any&) { popup.ShowDialog(); });
}

// The screen's argument is the game.
void addGameBoard(const QString& name, WebBoard (*boardOf)(GameKey), int tab = 0)
{
    Screens::add<WebListPopup>(name, [=](WebListPopup& popup, const std::any& game) {
        popup.ShowBoard(boardOf(argumentOr(game, firstSlotMachine)), tab);
    });
}

// The screen's argument is the tab.
void addTabbedBoard(const QString& name, WebBoard (*board)())
{
    Screens::add<WebListPopup>(
        name, [=](WebListPopup& popup, const std::any& tab) { popup.ShowBoard(board(), argumentOr(tab, 0)); });
}

} // namespace

void registerPanels()
{
    addPopup<LobbyChatView>(ScreenName::chat);
    addPopup<ChatRecycleView>(ScreenName::chatList);
    Screens::add<ChatView>(ScreenName::quickChat, [](ChatView& view, const std::any& table) {
        view.ShowFor(argumentOr<OwnedCallback<QString>>(table));
    });

    Screens::add<WebListPopup>(ScreenName::gameHistory, [](WebListPopup& popup, const std::any& board) {
        popup.ShowBoard(argumentOr(board, HistoryBoards::GameHistory(firstSlotMachine.game)));
    });
    addPopup<XocDiaHistoryView>(ScreenName::xocDiaHistory);
    addGameBoard(ScreenName::slotGameHistory, HistoryBoards::SLOGameHistory);
    addGameBoard(ScreenName::miniGameHistory, HistoryBoards::MiniGameHistory);

    ContentPages::add<TopPlayerContentView>(LobbyPage::Ranking);
    addPopup<RankingPopup>(ScreenName::ranking);
    Screens::add<TopHonorView>(ScreenName::gameHonor, [](TopHonorView& view, const std::any& game) {
        view.ShowTopHonorByGameId(argumentOr<QString>(game, "bct"), "");
    });
    addGameBoard(ScreenName::topHonor, RankingBoards::TopHonorJackpot, RankingBoards::honourTab);
    addGameBoard(ScreenName::topJackpot, RankingBoards::TopHonorJackpot, RankingBoards::jackpotTab);
    addTabbedBoard(ScreenName::topXX, RankingBoards::TopHonorXDM);
    addTabbedBoard(ScreenName::top3C, RankingBoards::Top3C);
    addTabbedBoard(ScreenName::topTDN, RankingBoards::TopTDN);
    addTabbedBoard(ScreenName::eventDaiPhu, RankingBoards::DaiPhu);
}
