/*
 * Builds the history board of mini poker by handing HistoryBoards five columns, one of which turns
 * the stored text of a hand into card pictures through cardsOfHistory.
 */
#include "games/minigames/minipoker/mini_poker_history.h"

#include "ui/language_manager.h"
#include "ui/widgets/card_view.h"
#include "views/common/history/game_history_item.h"
#include "views/common/history/history_boards.h"

WebBoard miniPokerHistory()
{
    const Column<QJsonValue> hand{{"result", LanguageManager::LoadKey("COLUMN_RESULT"), 5},
                                  [](const QJsonValue& row, int) {
                                      Cell cell;
                                      // A row without a "result" gives an empty string, hence no
                                      // cards and an empty cell.
                                      for (const Card& card : cardsOfHistory(row["result"].toString()))
                                          cell.pictures << "card/" + CardView::spriteOf(card);
                                      return cell;
                                  }};
    return HistoryBoards::GameHistory(GameEnum::PokerMini,
                                      {
                                          GameHistoryItem::column("round_id", LanguageManager::LoadKey("COLUMN_ROUND")),
                                          GameHistoryItem::column("time", LanguageManager::LoadKey("COLUMN_TIME")),
                                          hand,
                                          GameHistoryItem::money("bet_value", LanguageManager::LoadKey("COLUMN_BET")),
                                          GameHistoryItem::money("win_money", LanguageManager::LoadKey("COLUMN_WON")),
                                      });
}

QList<Card> cardsOfHistory(const QString& result)
{
    constexpr int cardsInHand = 5;
    QList<Card> cards;
    // Empty pieces are dropped before the cut to five, so "1_0--13_3" still gives two cards. The
    // cut comes before parsing: a sixth piece does not replace an unreadable one among the first
    // five.
    for (const QString& text : result.split(u'-', Qt::SkipEmptyParts).mid(0, cardsInHand)) {
        const QStringList parts = text.split(u'_');
        bool isRank = false;
        bool isSuit = false;
        const int rank = parts.value(0).toInt(&isRank);
        const int suit = parts.value(1).toInt(&isSuit);
        // A missing part fails toInt, which rejects "13". The size test rejects "1_2_3", whose
        // first two parts would parse.
        if (parts.size() == 2 && isRank && isSuit)
            cards.append({rank, suit});
    }
    return cards;
}
