/*
 * Builds the columns of the Tu Linh history table from JSON rows. Round, time and the money
 * columns come ready from GameHistoryItem, while the cards and the gate have cell functions here
 * that turn the row's codes into pictures and a translated name. A gate that is not known leaves
 * its cell empty.
 */
#include "games/tulinh/tu_linh_history.h"

#include "games/common/bct_helper.h"
#include "network/bct.h"
#include "ui/language_manager.h"
#include "views/common/history/game_history_item.h"

namespace TuLinhHistory {

QString gateKey(int gate)
{
    switch (gate) {
    case BCTGate::Dragon:
        return "BCT_DRAGON";
    case BCTGate::Kylin:
        return "BCT_KYLIN";
    case BCTGate::Turtle:
        return "BCT_TURTLE";
    case BCTGate::Phoenix:
        return "BCT_PHOENIX";
    default:
        return {};
    }
}

QStringList cardPictures(const QString& cards)
{
    QStringList pictures;
    // More cards than a hand has would not fit the row.
    for (const Card& card : BCTHelper::parseCards(cards).mid(0, BCTGate::cardsPerGroup)) {
        // A card equal to a default one counts as blank and gets number 0 in its picture name;
        // card number 12 of type 3 gives "tulinhcard/card_12_3".
        const bool isBlank = card == Card{};
        pictures.append(QString("tulinhcard/card_%1_%2").arg(isBlank ? 0 : card.CardNumber).arg(card.CardType));
    }
    return pictures;
}

namespace {

Cell gateCell(const QJsonValue& row)
{
    const QJsonValue value = row["bet_type"];
    // The gate may come as a number or as text such as "2". The flag tells a real number from the
    // 0 that toInt gives on failure, so a missing or unreadable value finds no key.
    bool isNumber = value.isDouble();
    const int gate = value.isString() ? value.toString().toInt(&isNumber) : value.toInt();
    const QString key = isNumber ? gateKey(gate) : QString();
    return {key.isEmpty() ? QString() : LanguageManager::LoadKey(key)};
}

} // namespace

// Headings are translated when this is called, gate names when a row's cell is made.
Columns<QJsonValue> columns()
{
    return {
        GameHistoryItem::column("round_id", LanguageManager::LoadKey("COLUMN_ROUND")),
        GameHistoryItem::column("time", LanguageManager::LoadKey("COLUMN_TIME")),
        {{"result", LanguageManager::LoadKey("COLUMN_RESULT"), 4},
         [](const QJsonValue& row, int) { return Cell{.pictures = cardPictures(row["result"].toString())}; }},
        {{"bet_type", LanguageManager::LoadKey("COLUMN_BET_ON"), 3},
         [](const QJsonValue& row, int) { return gateCell(row); }},
        GameHistoryItem::money("bet_value", LanguageManager::LoadKey("COLUMN_BET")),
        GameHistoryItem::money("win_money", LanguageManager::LoadKey("COLUMN_WON")),
    };
}

} // namespace TuLinhHistory
