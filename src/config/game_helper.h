// The table of games: each one's number, name, service code and asset bundle.
#pragma once

#include <QString>

#include <optional>

enum class GameEnum {
    XocDia,
    TaiXiu,
    PokerMini,
    VQMM,
    PokerLongHo,
    SuperPoker,
    SlotsMari,
    SlotsHK,
    SlotMachine,
    Slot33,
    DogRacing,
    TuLinh,
    XDM,
    BCC,
    BanCa,
    SlotMachine45,
    SlotMachine345,
    S34,
    S3W,
    TLMN
};

namespace GameHelper {

// The game of a service code in either case; nothing for a code that names none. The server's lists call Tien Len
// "tln".
std::optional<GameEnum> GetGameEnumFromId(const QString& code);
// In upper case, as histories and jackpot lists name the game; "NULL" for a value that is no game.
QString GetGameId(GameEnum game);
// The enumerator's name, which is part of stored keys.
QString nameOf(GameEnum game);

QString GetSceneName(GameEnum game);
QString GetGameAssetBundleName(GameEnum game);
QString GetGameAssetBundleName(GameEnum game, int machineIndex);

} // namespace GameHelper
