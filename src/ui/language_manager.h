// The language tables, loaded once from assets/builtin/language, and the lookup of every visible text.
#pragma once

#include "engine/singleton.h"

class LanguageManager : public Singleton<LanguageManager> {
public:
    using Table = QHash<QString, QString>;
    static inline const QStringList lstLanguage{"ca", "en"};
    static inline const QString settingsKey = "CurrentLanguage";

    // Takes the stored language, or stores "ca", and loads every table.
    LanguageManager();
    // Starts reading the tables on threads of their own, for the manager that is made next.
    static void readAhead();

    // The text in the current language. Write the key as a literal: a test checks that both tables have it.
    static QString LoadKey(const QString& key, const QString& df = u""_qs);

    // An entry without a key ends the table there. Nothing for a document that is not well formed.
    static std::optional<Table> parse(const QByteArray& xml);

    bool IsLoadDone = false;
};
