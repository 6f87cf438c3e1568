/*
 * Checks that settings and secrets outlive the object that wrote them. Settings go through a JSON
 * file in a temporary folder, secrets through a keyring that a second run of this same program is
 * given.
 */
#include "platform/data_folder.h"
#include "platform/keychain_storage.h"
#include "platform/settings_store.h"
#include "support/printers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST(SettingsStore, KeepsValuesAndStartsEmptyFromACorruptFile)
{
    const QTemporaryDir folder;
    DataFolder::Instance().open(folder.path());
    {
        SettingsStore store;
        store.setText("username", "ថា");
        // The largest signed 64-bit number, which would change if it were ever turned into a
        // double.
        store.setInteger("UserGold", 9223372036854775807);
    }
    EXPECT_EQ(SettingsStore().text("username"), "ថា");
    EXPECT_EQ(SettingsStore().integer("UserGold"), 9223372036854775807);

    // The text breaks off inside a string, so the file is no valid JSON, and a new store must
    // start without the key.
    writeFileAtomically(folder.filePath("settings.json"), R"({"username": "cut)");
    EXPECT_FALSE(SettingsStore().hasKey("username"));
}

// Loading is asynchronous, so a read has to wait for it. This waits in real time, up to 30
// seconds, as no test clock runs here.
QString readOnceLoaded(const QString& profile, const QString& key)
{
    KeychainStorage storage(profile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return storage.isLoaded(); }, 30'000));
    return storage.read(key);
}

void roundTrip()
{
    {
        // Writes and removes without waiting for the load. The block then ends this storage, so
        // what is read below comes from a new one.
        KeychainStorage storage("one");
        storage.write("sessionId", "s3cret");
        storage.write("password", "gone");
        storage.remove("password");
    }
    EXPECT_EQ(readOnceLoaded("one", "sessionId"), "s3cret");
    EXPECT_EQ(readOnceLoaded("one", "password"), "");
    EXPECT_EQ(readOnceLoaded("another", "sessionId"), "");
}

TEST(Keychain, KeepsSecretsInARealKeyring)
{
    // The test runs itself again, inside a bus and a keyring of its own.
    if (qEnvironmentVariableIsSet("PORTAL_TEST_KEYRING"))
        return roundTrip();

    const QTemporaryDir home;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("tests/support/with_keyring", {home.path(), QCoreApplication::applicationFilePath(),
                                                 "--gtest_filter=Keychain.KeepsSecretsInARealKeyring"});
    ASSERT_TRUE(process.waitForFinished(120'000));
    const QString output = process.readAll();
    // Both checks are needed: a filter that matches no test also exits with 0, but does not report
    // one test passed.
    EXPECT_TRUE(process.exitCode() == 0 && output.contains("[  PASSED  ] 1 test")) << output;
}

} // namespace
