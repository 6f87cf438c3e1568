#include "ui/widgets/ui_copy_clipboard.h"

#include "platform/platform.h"
#include "ui/dialog_manager.h"

// Nothing is logged here: the text may be an account number or a code.
void UICopyClipboard::OnPointerDown(const Pointer&)
{
    const QString copied = textObject ? textObject->property("text").toString() : text();
    if (copied.isEmpty())
        return;
    DialogManager::ShowTooltip(copied + "\nCopied to clipboard", 0);
    platform().device->copyToClipboard(copied);
}

void UICopyClipboard::OnPointerUp(const Pointer&)
{
    DialogManager::HideTooltip();
}
