/*
 * Registers the two fruit machines with the game list as pages that are discarded on close, each
 * under its own key, bundle and title. The second also gets its error display here.
 */
#include "games/slots/fruit/fruit_feature.h"

#include "games/slots/fruit/mari_slots_main_view.h"
#include "games/slots/fruit/slots_mari_hk_main_view.h"
#include "hub/games.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

void registerSecondFruitMachine()
{
    Games::add<SlotsMariHKMainView>({.key = {GameEnum::SlotsHK},
                                     .kind = GameKind::Page,
                                     .bundle = "slotsmarihk",
                                     .asset = "SlotsHKGamePanel",
                                     .title = "FRUIT_HK_TITLE",
                                     .emoji = "🍓",
                                     .color = QColor("#ff7a2f"),
                                     .isDiscardedOnClose = true});
    // The handler is static, so it belongs to the API type rather than to one page, and one
    // assignment at registration serves its calls. It captures nothing, so it holds no pointer to
    // a page that may since have been discarded.
    XHKMiniGamePlayApi::showError = [](const ErrorMessage& error) {
        DialogManager::ShowPopupDialog(
            {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = error.message});
    };
}

} // namespace

void registerFruitMachines()
{
    Games::add<MariSlotsMainView>({.key = {GameEnum::SlotsMari},
                                   .kind = GameKind::Page,
                                   .bundle = "slotsmari",
                                   .asset = "SlotsMariGamePanel",
                                   .title = "FRUIT_TITLE",
                                   .emoji = "🍒",
                                   .color = QColor("#ff7a2f"),
                                   .isDiscardedOnClose = true});
    registerSecondFruitMachine();
}
