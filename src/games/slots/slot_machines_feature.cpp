/*
 * Turns two tables of machines into game entries, each with a tile, a bundle and a factory for its
 * view. Each line machine is a scene with an asset of its own, while the 3-reel rooms share one
 * panel asset and differ by the family, index and title given to the view. The factories are only
 * stored here; they make nothing until they are called.
 */
#include "games/slots/slot_machines_feature.h"

#include "controllers/api/mni.h"
#include "controllers/api/slo.h"
#include "games/slots/line/slot_machine_main_view.h"
#include "games/slots/reel3/slot33_main_view.h"
#include "hub/games.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

struct LineMachine {
    GameEnum game;
    int index;
    const char* title;
    const char* emoji;
};

// Indexes do not overlap: they name the scenes of all three games.
constexpr LineMachine lineMachines[] = {
    {GameEnum::SlotMachine, 1, "SLOT_MACHINE_1", "🍒"},    {GameEnum::SlotMachine, 2, "SLOT_MACHINE_2", "🍋"},
    {GameEnum::SlotMachine, 3, "SLOT_MACHINE_3", "🔔"},    {GameEnum::SlotMachine45, 4, "SLOT_MACHINE_4", "🍀"},
    {GameEnum::SlotMachine345, 5, "SLOT_MACHINE_5", "💎"},
};
constexpr auto lineColour = "#b0358f";

struct Reel3Room {
    GameEnum game;
    int index;
    const char* family;
    const char* title;
    const char* emoji;
};

// An index counts within its game, so 1 comes up three times; the key pairs it with the game,
// which keeps the entries apart.
constexpr Reel3Room reel3Rooms[] = {
    {GameEnum::Slot33, 1, "SL3", "Mini Slot 1", "🎰"},
    {GameEnum::Slot33, 2, "SL3", "Mini Slot 2", "🎰"},
    {GameEnum::S34, 1, "S34", "Gem Slot", "💎"},
    {GameEnum::S3W, 1, "S3W", "Wild Slot", "🌟"},
};
constexpr auto reel3Colour = "#2f8fc7";

} // namespace

void registerSlotMachines()
{
    // Replaces whatever handler was set before, so errors reported through this hook open the
    // popup dialog.
    BonusErrorDialog::show = [](const ErrorMessage& error) {
        DialogManager::ShowPopupDialog(
            {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR", ""), .content = error.message});
    };
    for (const LineMachine& machine : lineMachines) {
        // The scene's name comes from the index alone, so index 4 gives "SlotMachine4" whatever
        // its game; two rows with one index would name the same scene.
        const QString scene = "SlotMachine" + QString::number(machine.index);
        Games::add({.key = {machine.game, machine.index},
                    .kind = GameKind::Scene,
                    .bundle = SlotMachineMainView::bundleOf(machine.game, machine.index),
                    .asset = scene,
                    .title = machine.title,
                    .emoji = machine.emoji,
                    .color = QColor(lineColour),
                    .create = [machine](QQuickItem* parent) -> QQuickItem* {
                        // The factory holds its own copy of the row, whose texts are string
                        // literals, so it can run long after this function has returned.
                        return layouts::create<SlotMachineMainView>(
                            parent, "SlotMachineMainView",
                            {{"game", int(machine.game)}, {"gameIndex", machine.index}, {"tint", lineColour}});
                    }});
    }
    for (const Reel3Room& room : reel3Rooms) {
        // No kind is set here, so these entries keep the default one, unlike the scenes above.
        Games::add(
            {.key = {room.game, room.index},
             .bundle = GameHelper::GetGameAssetBundleName(room.game, room.index),
             .asset = "Slot33GamePanel",
             .title = room.title,
             .emoji = room.emoji,
             .color = QColor(reel3Colour),
             .reentersWhileHidden = true,
             .create = [room](QQuickItem* parent) -> QQuickItem* {
                 // The window is made invisible and stays out of sight until something shows it.
                 return layouts::create<Slot33MainView>(
                     parent, "Slot33MainView",
                     {{"visible", false}, {"family", room.family}, {"gameIndex", room.index}, {"title", room.title}});
             }});
    }
}
