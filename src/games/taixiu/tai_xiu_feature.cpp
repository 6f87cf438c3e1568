#include "games/taixiu/tai_xiu_feature.h"

#include "games/taixiu/mini_tai_xiu_main_view.h"
#include "hub/games.h"

void registerTaiXiu()
{
    Games::add<MiniTaiXiuMainView>({.key = {GameEnum::TaiXiu},
                                    .bundle = "taixiu",
                                    .asset = "MiniTaiXiuGamePanel",
                                    .title = "Tài Xỉu",
                                    .emoji = "🎲",
                                    .color = QColor("#c42f3c"),
                                    .isAlwaysAvailable = true});
}
