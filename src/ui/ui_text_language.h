// The language as layouts see it: `text: Lang.t("ANNOUNCEMENT")`. A label takes its text and font once, when it is
// made.
#pragma once

#include "config/client_configs.h"
#include "ui/language_manager.h"

#include <QFont>

class UITextLanguage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lang)
    QML_SINGLETON

public:
    UITextLanguage()
    {
        // Neither family has the other's script, and names and chat lines may be in either.
        if (QFont::substitutes(latin).isEmpty()) {
            QFont::insertSubstitutions(latin, {khmer, emoji});
            QFont::insertSubstitutions(khmer, {latin, emoji});
        }
    }

    Q_INVOKABLE QString t(const QString& key) const { return LanguageManager::LoadKey(key); }
    Q_INVOKABLE QString fontFamily() const { return clientConfigs().CurrentLanguage == u"ca" ? khmer : latin; }

private:
    static inline const QString latin = "Noto Sans";
    static inline const QString khmer = "Noto Sans Khmer";
    static inline const QString emoji = "Noto Color Emoji";
};
