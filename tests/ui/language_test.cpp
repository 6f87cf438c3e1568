/*
 * Checks how the client picks its language and that the text tables are fit for use. Some tests
 * start the client on a stored choice and read back what it settled on; others read the tables and
 * the program's own sources and compare them, so a key that is used but not translated fails here.
 */
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "support/client_test.h"
#include "ui/language_manager.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

using Language = ClientTest;

TEST_F(Language, StartsInKhmerAndKeepsTheChoice)
{
    // With no language given by the fixture the client has to choose one, and it stores its
    // choice.
    language.clear();
    openClient();
    EXPECT_EQ(SettingsStore::Instance().text("CurrentLanguage"), "ca");
    EXPECT_EQ(LanguageManager::LoadKey("NO_SUCH_KEY", "fallback"), "fallback");

    // Written straight to the settings, so it takes a new start for the client to read it.
    SettingsStore::Instance().setText("CurrentLanguage", "en");
    openClient();
    EXPECT_EQ(LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL"), "Cancel");

    SettingsStore::Instance().setText("CurrentLanguage", "fr"); // no table: as if none were stored
    openClient();
    EXPECT_EQ(SettingsStore::Instance().text("CurrentLanguage"), "ca");
    EXPECT_FALSE(LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL").isEmpty());
}

TEST_F(Language, TableReader)
{
    const auto table = LanguageManager::parse("<?xml version='1.0'?><any><item key='A'>old</item><note>x</note>"
                                              "<item key='A'>a<b>b</b>c\n</item><item key='B'>b&#13;\n</item>"
                                              "<item>no key</item><item key='C'>lost</item></any>");
    // Of two items with one key the later wins, text inside nested elements is joined, and line
    // ends at the end are dropped. Reading stops at the item without a key, so C is not in the
    // table.
    EXPECT_EQ(table, LanguageManager::Table({{"A", "abc"}, {"B", "b"}}));
    // A file that breaks off gives no table at all, not the part read so far.
    EXPECT_FALSE(LanguageManager::parse("<any><item key='A'>"));
}

TEST_F(Language, EveryKeyInUseIsInBothTablesOnce)
{
    QSet<QString> keys;
    // Finds only keys written as a plain string that ends the argument; a key put together at run
    // time escapes it.
    const QRegularExpression lookup(R"re((?:LoadKey|Lang\.t)\(\s*"([^"]+)"\s*[,)])re");
    for (const QString root : {"src", "tools"}) { // the tools show the gallery, whose texts are the client's own
        for (QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            for (const QRegularExpressionMatch& match : lookup.globalMatch(QString(readFile(walk.next()))))
                keys << match.captured(1);
        }
    }
    // The folders are relative to the working directory. Started elsewhere, the search would find
    // nothing and the test would check no key of the sources.
    ASSERT_FALSE(keys.isEmpty());

    QList<LanguageManager::Table> tables;
    for (const QString& code : LanguageManager::lstLanguage) {
        const QByteArray xml = readFile(":/bundles/builtin/language/" + code + ".xml");
        tables << LanguageManager::parse(xml).value();
        for (const QString& key : tables.last().keys()) {
            // Counted in the raw text, since the parsed table has already merged doubles.
            EXPECT_EQ(xml.count("key=\"" + key.toUtf8() + '"'), 1) << key << " in " << code;
            // The keys of the tables join those of the sources, so one that stands in a single
            // table is caught too.
            keys << key;
        }
    }
    for (const QString& key : keys)
        EXPECT_TRUE(!tables[0].value(key).isEmpty() && !tables[1].value(key).isEmpty()) << key;
}

// A wrapped line breaks at a space, or inside a word where it finds none. Khmer writes no space between words, so the
// table's texts mark where their words meet; its longest words are fourteen characters long.
TEST_F(Language, KhmerTextsMarkWhereTheirWordsMeet)
{
    const LanguageManager::Table khmer = LanguageManager::parse(readFile(":/bundles/builtin/language/ca.xml")).value();
    // A run of 17 Khmer characters is longer than the longest word, so a mark must be lacking in
    // it. Shorter slips pass: two unmarked words of eight make only 16.
    const QRegularExpression unbroken("[\\x{1780}-\\x{17FF}]{17,}");
    for (const auto& [key, text] : khmer.asKeyValueRange())
        EXPECT_FALSE(unbroken.match(text).hasMatch()) << key << ": " << unbroken.match(text).captured().toStdString();
}

} // namespace
