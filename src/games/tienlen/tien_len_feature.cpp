/*
 * Adds the card table to the registry of games as one with rooms, taking its asset name from
 * TLMNController::sceneName so that the registration and the controller share one constant.
 */
#include "games/tienlen/tien_len_feature.h"

#include "games/tienlen/tlmn_controller.h"
#include "hub/games.h"

void registerTienLen()
{
    Games::add<TLMNController>({.key = {GameEnum::TLMN},
                                .kind = GameKind::Rooms,
                                .bundle = GameHelper::GetGameAssetBundleName(GameEnum::TLMN),
                                .asset = TLMNController::sceneName,
                                .title = "GAME_NAME_TLMN",
                                .emoji = "🎴",
                                .color = QColor("#1a8f98"),
                                .controlName = "TienLen"});
}
