/*
 * Answers questions about the games from one constant table, in which a row's position is its
 * GameEnum value. A service code is turned into a game by searching the rows; the table lookups
 * that start from a GameEnum go through entryOf, which stands in a blank row for a value outside
 * the table.
 */
#include "config/game_helper.h"

namespace GameHelper {
namespace {

struct Game {
    const char* name;
    const char* code;
    const char* bundle;
    bool hasMachines = false;
    // Initialised from `code`, so it must stay declared after it. TLMN alone differs:
    // GetGameEnumFromId finds it by "tln", while GetGameId gives "TLM".
    const char* codeInLists = code;
};

// In the order of GameEnum.
constexpr Game games[] = {
    {"XocDia", "xdg", "xocdia"},
    {"TaiXiu", "txm", "taixiu"},
    {"PokerMini", "pkm", "minipoker"},
    {"VQMM", "spn", "vqmm"},
    {"PokerLongHo", "lho", "pokerlongho"},
    {"SuperPoker", "pkj", "superpoker"},
    {"SlotsMari", "xes", "slotsmari"},
    {"SlotsHK", "xhk", "slotsmarihk"},
    {"SlotMachine", "slo", "scene/slotmachine/", true},
    {"Slot33", "sl3", "slot33", true},
    {"DogRacing", "drg", "scene_dogracing"},
    {"TuLinh", "bct", "tulinh"},
    {"XDM", "xdm", "xdm"},
    {"BCC", "bcc", "scene/bcc"},
    {"BanCa", "fis", "scene/banca"},
    {"SlotMachine45", "s45", "scene/slotmachine45/"},
    {"SlotMachine345", "s20", "scene/slotmachine345/"},
    {"S34", "s34", "s34", true},
    {"S3W", "s3w", "s3w", true},
    {"TLMN", "tlm", "scene/tlmn", false, "tln"},
};

const Game& entryOf(GameEnum game)
{
    static constexpr Game none{"", "null", ""};
    // The cast turns a negative value into a huge one, so this single comparison covers both ends
    // of the table.
    return std::size_t(game) < std::size(games) ? games[std::size_t(game)] : none;
}

} // namespace

std::optional<GameEnum> GetGameEnumFromId(const QString& code)
{
    const auto* game =
        std::ranges::find(games, code.toLower(), [](const Game& row) { return QString(row.codeInLists); });
    if (game == std::end(games))
        return std::nullopt;
    // The distance from the first row is the enum value: "pkm" is at index 2, which is PokerMini.
    return GameEnum(game - games);
}

QString GetGameId(GameEnum game)
{
    return QString(entryOf(game).code).toUpper();
}

QString nameOf(GameEnum game)
{
    return entryOf(game).name;
}

QString GetSceneName(GameEnum)
{
    return "TLMN"; // the only game that is entered by this name
}

QString GetGameAssetBundleName(GameEnum game)
{
    return entryOf(game).bundle;
}

QString GetGameAssetBundleName(GameEnum game, int machineIndex)
{
    // SlotMachine with index 2 gives "scene/slotmachine/2"; TaiXiu gives "taixiu" whatever the
    // index.
    return entryOf(game).bundle + (entryOf(game).hasMachines ? QString::number(machineIndex) : QString());
}

} // namespace GameHelper
