/*
 * Works out how much money is missing for a table, and either sends the lobby to Xoc Dia or shows
 * the amount that is lacking.
 */
#include "views/lobby/rooms/room_admission.h"

#include "config/client_configs.h"
#include "config/game_message.h"
#include "core/string_class.h"
#include "hub/lobby.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

#include <limits>

namespace {
constexpr int stakesToEnter = 10;
} // namespace

Money shortfallToEnter(Money balance, Money stake, int multiple)
{
    constexpr Money most = std::numeric_limits<Money>::max();
    // Dividing first avoids an overflow in the product, and needs a multiple above zero. A
    // negative stake counts as 0. A stake of 5,000 times 10 needs 50,000.
    const Money needed = stake > most / multiple ? most : std::max<Money>(stake, 0) * multiple;
    // With 50,000 needed, a balance of 30,000 leaves 20,000 missing, and one of 60,000 gives 0
    // rather than a negative amount.
    return std::max<Money>(needed - std::max<Money>(balance, 0), 0);
}

void enterXocDiaRoom(RoomByBet room, OwnedCallback<> onTopUp)
{
    ClientConfigs& client = clientConfigs();
    auto* lobby = SceneManager::active<Lobby>();
    if (!client.User || !lobby)
        return;
    const bool isPlayable = room.type == MoneyType::Main || room.type == MoneyType::Second;
    // No balance counts towards a currency that no table plays for.
    const Money balance = isPlayable ? client.User->balance(room.type) : 0;
    const Money missing = shortfallToEnter(balance, room.bet, stakesToEnter);
    // Both tests are needed: a stake of 0 in an unplayable currency has nothing missing, yet must
    // not admit.
    if (isPlayable && missing == 0) {
        // Stake and currency are stored before the switch, so they are in place when the scene
        // changes.
        client.ODDS = room.bet;
        client.BetType = room.type;
        DialogManager::ShowLoading(true);
        lobby->switchScene("XocDia");
        return;
    }
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = formatText(GameMessage::NotEnoughMoneyToGoRoom(), StringClass::FormatFormMoney(missing)),
        .okCallback = std::move(onTopUp),
    });
}
