/*
 * Builds the history table's columns, with cells that are either text or coin pictures. The window
 * passes them to the shared history screen. The result column draws the round's own faces, while
 * the bet column draws a sample of four coins that stands for the door.
 */
#include "games/xdm/xdm_history.h"

#include "games/xdm/xdm_helper.h"
#include "network/xdm.h"
#include "ui/language_manager.h"
#include "views/common/history/game_history_item.h"

namespace XdmHistory {

QStringList coinPictures(const QList<int>& faces)
{
    QStringList pictures;
    // All or nothing: one bad face empties the list, and the result column then shows the raw text
    // instead.
    if (faces.size() != 4 || !std::ranges::all_of(faces, [](int face) { return face == 0 || face == 1; }))
        return pictures;
    for (const int face : faces)
        pictures.append(face == 1 ? "xdm/coin_one" : "xdm/coin_zero");
    return pictures;
}

namespace {

Cell doorCell(const QJsonValue& row)
{
    // The door may come as text or as a number. Text that is no number becomes 0, below the first
    // door id.
    const int door = row["bet_type"].isString() ? row["bet_type"].toString().toInt() : row["bet_type"].toInt();
    switch (door) {
    case XDMDoor::Even:
        return {LanguageManager::LoadKey("XDM_EVEN", "EVEN")};
    case XDMDoor::Odd:
        return {LanguageManager::LoadKey("XDM_ODD", "ODD")};
    case XDMDoor::FourOnes:
        return {.pictures = coinPictures({1, 1, 1, 1})};
    case XDMDoor::FourZeros:
        return {.pictures = coinPictures({0, 0, 0, 0})};
    case XDMDoor::ThreeOnes:
        return {.pictures = coinPictures({1, 1, 1, 0})};
    case XDMDoor::ThreeZeros:
        return {.pictures = coinPictures({0, 0, 0, 1})};
    default:
        return {GameHistoryItem::textOf("bet_type", row, 0)};
    }
}

} // namespace

// Titles are looked up at the call, which the window makes at each tap on the history button.
Columns<QJsonValue> columns()
{
    return {
        GameHistoryItem::column("round_id", LanguageManager::LoadKey("COLUMN_ROUND")),
        GameHistoryItem::column("time", LanguageManager::LoadKey("COLUMN_TIME")),
        {{"result", LanguageManager::LoadKey("COLUMN_RESULT"), 3},
         [](const QJsonValue& row, int) {
             const QStringList pictures = coinPictures(XDMHelper::parseResult(row["result"].toString()));
             return pictures.isEmpty() ? Cell{row["result"].toString()} : Cell{.pictures = pictures};
         }},
        {{"bet_type", LanguageManager::LoadKey("COLUMN_BET_ON"), 3},
         [](const QJsonValue& row, int) { return doorCell(row); }},
        GameHistoryItem::money("bet_value", LanguageManager::LoadKey("COLUMN_BET")),
        GameHistoryItem::money("win_money", LanguageManager::LoadKey("COLUMN_WON")),
    };
}

} // namespace XdmHistory
