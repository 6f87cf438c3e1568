#include "games/longho/long_ho_feature.h"

#include "games/longho/long_ho_main_view.h"
#include "hub/games.h"

void registerLongHo()
{
    Games::add<LongHoMainView>({.key = {GameEnum::PokerLongHo},
                                .bundle = "longho",
                                .asset = "LongHoGamePanel",
                                .title = "Long Hổ",
                                .emoji = "🐉",
                                .color = QColor("#11715f")});
}
