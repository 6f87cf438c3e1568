/*
 * Loads the table of each language from the bundled XML into clientConfigs, where LoadKey looks
 * texts up under the current language. readAhead can start the parsing early on other threads; the
 * constructor then collects the results, or parses the tables itself if there are none. Results
 * are matched to lstLanguage by position, so both loops keep its order.
 */
#include "ui/language_manager.h"

#include "config/client_configs.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"

#include <QXmlStreamReader>

#include <future>

namespace {

// With async the parsing starts at once on other threads; with deferred it runs inside get(), on
// the thread that asks.
std::vector<std::future<std::optional<LanguageManager::Table>>> readTables(std::launch how)
{
    std::vector<std::future<std::optional<LanguageManager::Table>>> tables;
    for (const QString& language : LanguageManager::lstLanguage)
        tables.push_back(std::async(how, [language] {
            return LanguageManager::parse(readFile(":/bundles/builtin/language/" + language + ".xml"));
        }));
    return tables;
}

// readAhead and the constructor share this list without a lock, so readAhead must have returned
// before the constructor starts.
std::vector<std::future<std::optional<LanguageManager::Table>>>& readingAhead()
{
    static std::vector<std::future<std::optional<LanguageManager::Table>>> tables;
    return tables;
}

} // namespace

void LanguageManager::readAhead()
{
    // Of use only before the singleton is built, as the constructor is what takes the results.
    readingAhead() = readTables(std::launch::async);
}

LanguageManager::LanguageManager()
{
    SettingsStore& store = SettingsStore::Instance();
    // A code that names no table would leave every text blank, so it counts as none.
    if (!lstLanguage.contains(store.text(settingsKey))) {
        store.setText(settingsKey, "ca");
        store.save();
    }
    clientConfigs().CurrentLanguage = store.text(settingsKey);

    // Moved out of the static list, since a future gives its result only once.
    std::vector<std::future<std::optional<Table>>> tables = std::exchange(readingAhead(), {});
    if (tables.size() != std::size_t(lstLanguage.size()))
        tables = readTables(std::launch::deferred);
    for (qsizetype at = 0; at < lstLanguage.size(); ++at) {
        const QString& language = lstLanguage[at];
        // Waits here if the thread that reads this table has not finished.
        const std::optional<Table> table = tables[std::size_t(at)].get();
        if (!table)
            qFatal("The language table %s is not well formed", qPrintable(language));
        clientConfigs().LanguageDictionary.insert(language, *table);
    }
    IsLoadDone = true;
}

// A key that the current language lacks gives df, and so does a language without a table.
QString LanguageManager::LoadKey(const QString& key, const QString& df)
{
    const ClientConfigs& configs = clientConfigs();
    return configs.LanguageDictionary.value(configs.CurrentLanguage).value(key, df);
}

// No value means XML that is not well formed, which the constructor treats as fatal.
std::optional<LanguageManager::Table> LanguageManager::parse(const QByteArray& xml)
{
    Table table;
    QXmlStreamReader reader(xml);
    // Enters the root element, so that the loop goes through its children.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() != u"item") {
            reader.skipCurrentElement();
            continue;
        }
        if (!reader.attributes().hasAttribute("key")) {
            qWarning("Exception: the item in line %lld has no key", reader.lineNumber());
            // An item without a key ends the reading: the items before it are kept, and the rest
            // is not looked at, not even for errors.
            return table;
        }
        const QString key = reader.attributes().value("key").toString();
        // This also moves past the item's end tag, ready for the next one. Text inside nested tags
        // is kept, where the default would raise an error.
        QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        // One line break at most comes off, so a text that ends in two keeps one.
        if (text.endsWith(u'\n'))
            text.chop(text.endsWith(u"\r\n") ? 2 : 1);
        table.insert(key, text);
    }
    // Empty input is an error to the reader too, so it gives no value rather than an empty table.
    return reader.hasError() ? std::nullopt : std::optional(table);
}
