// How a wallet form says that it sends nothing: the first failing rule's text, under the error title.
#pragma once

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

inline void showFormError(const QString& key)
{
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = LanguageManager::LoadKey(key)});
}
