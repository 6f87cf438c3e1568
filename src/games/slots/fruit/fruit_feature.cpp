#include "games/slots/fruit/fruit_feature.h"

#include "games/slots/fruit/mari_slots_main_view.h"
#include "hub/games.h"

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
}
