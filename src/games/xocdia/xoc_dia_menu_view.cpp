/*
 * Wires the menu's buttons once, when the view awakes, and chooses which of them show each time
 * the menu is activated. Standing up and leaving pass through confirm, which fires the matching
 * event only after OK, while the rules button fires its event at once. The menu acts on the table
 * only through these events.
 */
#include "games/xocdia/xoc_dia_menu_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "ui/sound/audio_manager.h"

void XocDiaMenuView::AwakeView()
{
    btnStandUp->onClick.add(this, [this] { confirm("ANNOUNCEMENT_STANUP_TABLE", onStandUp); });
    btnGoHome->onClick.add(this, [this] { confirm("ANNOUNCEMENT_QUIT_TABLE", onLeave); });
    btnSound->onClick.add(this, [this] {
        AudioManager::setSoundOn(!AudioManager::isSoundOn());
        showSound();
    });
    // The menu closes even when support is switched off; only the link depends on the setting.
    btnHelp->onClick.add(this, [this] {
        HideDialog();
        if (serverConfigs().ActiveConfig.support)
            OpenUrlStatic::ApplicationOpenURL(clientConfigs().FacebookLink);
    });
    btnRules->onClick.add(this, [this] {
        HideDialog();
        onRules.fire();
    });
    // Asked once, as the view awakes; without such a screen the button stays hidden.
    btnHistory->setVisible(Screens::has(ScreenName::xocDiaHistory));
    btnHistory->onClick.add(this, [this] {
        HideDialog();
        Screens::open(ScreenName::xocDiaHistory);
    });
    showSound();
}

void XocDiaMenuView::onActivated()
{
    UIPopUp::onActivated();
    // The stage may have changed while the menu was closed, so the buttons are chosen anew at each
    // activation.
    UpdateState(clientConfigs().Stage);
}

void XocDiaMenuView::UpdateState(UserStage stage)
{
    LogManager::LogNormal("UpdateState: " + QString::number(int(stage)));
    btnStandUp->setVisible(stage != UserStage::VIEW);
    btnGoHome->setVisible(stage != UserStage::MASTER);
}

void XocDiaMenuView::showSound()
{
    iconSoundDisable->setVisible(!AudioManager::isSoundOn());
}

// The event is captured by reference and fired later, so it must outlive the dialog; both callers
// pass a member of this menu.
void XocDiaMenuView::confirm(const QString& contentKey, Event<>& then)
{
    DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                    .title = LanguageManager::LoadKey("ANNOUNCEMENT_NOTE"),
                                    .content = LanguageManager::LoadKey(contentKey),
                                    .okCallback = {this,
                                                   [this, &then] {
                                                       // The menu is told to hide before the listeners run.
                                                       // Cancel has no callback here, so it fires nothing.
                                                       HideDialog();
                                                       then.fire();
                                                   }},
                                    .okText = LanguageManager::LoadKey("ANNOUNCEMENT_CONFIRM_YES"),
                                    .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL")});
}
