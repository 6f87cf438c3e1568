#include "views/lobby/tile/game_picker_page.h"

#include "engine/text_format.h"
#include "hub/game_downloads.h"
#include "platform/settings_store.h"

namespace {

const QList<GameEnum> offeredGames{GameEnum::TaiXiu, GameEnum::SlotsMari, GameEnum::SlotsHK, GameEnum::SlotMachine};

} // namespace

void GamePickerPage::AwakeView()
{
    for (const GameEntry& game : Games::all()) {
        if (!offeredGames.contains(game.key.game))
            continue;
        const QString name = formatText("pick{0}{1}", GameHelper::nameOf(game.key.game), game.key.index);
        auto* toggle =
            layouts::create<Toggle>(choiceGroup, "GamePickerChoice",
                                    {{"objectName", name}, {"text", game.displayTitle()}, {"icon", game.icon()}});
        lstLobbyTutorialSelectedGame.append({toggle, game.key});
    }
    btnDownload->onClick.add(this, &GamePickerPage::OnBtnTutorialListGameSelectedClicked);
}

void GamePickerPage::OnBtnTutorialListGameSelectedClicked()
{
    SettingsStore::Instance().setInteger("FirstTutorial", 1);
    SettingsStore::Instance().save();
    for (const auto& [toggle, game] : std::as_const(lstLobbyTutorialSelectedGame)) {
        if (toggle->isOn())
            GameDownloads::download(game);
    }
    HidePage();
}
