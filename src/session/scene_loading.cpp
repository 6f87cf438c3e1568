#include "session/scene_loading.h"

#include "ui/bundles/load_asset_bundle.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

void loadScene(const QString& bundle, const QString& sceneName, const OwnedCallback<int>& progress)
{
    if (!SceneManager::has(sceneName)) {
        qWarning("There is no scene %s", qPrintable(sceneName));
        return;
    }
    DialogManager* dialogs = &DialogManager::Instance();
    const OwnedCallback<> retry{dialogs, [=] { loadScene(bundle, sceneName, progress); }};
    LoadAssetBundle::LoadScene(bundle, sceneName,
                               {.failed = {dialogs, [retry] { offerDownloadRetry(retry); }}, .progress = progress});
}

void offerDownloadRetry(OwnedCallback<> retry)
{
    DialogManager::ShowLoading(false);
    DialogManager::ShowPopupDialog({
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = LanguageManager::LoadKey("STARTUP_DOWNLOAD_FAILED"),
        .okCallback = std::move(retry),
        .okText = LanguageManager::LoadKey("STARTUP_TRY_AGAIN"),
    });
}
