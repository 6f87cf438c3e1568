/*
 * Swaps the program's registered games for a small set of test games and has the sandbox serve
 * their bundles next to the real ones. The constructor copies the served folder, points the bundle
 * service at the copy and publishes a first version into it, while the registration itself is only
 * stored in `registerExtras` for a later call. Each game's view is QML text filled in from one of
 * the three layouts and built when its entry's `create` runs.
 */
#include "support/test_games.h"

#include "bundle_packer/files.h"
#include "bundle_packer/served_tree.h"
#include "engine/widgets/label.h"
#include "network/txm.h"
#include "sandbox/services/bundle_service.h"

#include <QJsonDocument>

namespace {

// In the three layouts %1 is the game's name, %2 the title, %3 the colour and %4 the icon. The
// label must keep its object name and start as a number, because `CallReconnect` finds it by that
// name and counts in its text.
constexpr auto windowLayout = R"(TestWindow {
    objectName: "window%1"; anchors.fill: parent; visible: false
    GameWindowFrame {
        title: "%2"; color: "%3"; width: 520; height: 340
        Picture { anchors.centerIn: parent; width: 140; height: 140; source: "%4" }
        Label { objectName: "reentries"; text: "0" }
    }
})";

constexpr auto pageLayout = R"(GamePage {
    objectName: "window%1"; anchors.fill: parent; visible: false
    Dimmer {}
    PopupFrame { title: "%2"; Rectangle { anchors.fill: parent; color: "%3"; Picture { source: "%4" } } }
})";

constexpr auto sceneLayout = R"(ViewBase {
    objectName: "scene%1"; anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "%3"; Label { text: "%2" } Picture { y: 48; source: "%4" } }
})";

// Takes the entry by value because it is completed here and then moved into the registry. `trait`
// points at the one flag of the entry to switch on; null leaves the flags as they are.
void addGame(GameEntry entry, bool GameEntry::*trait = nullptr)
{
    if (trait)
        entry.*trait = true;
    // An entry that is neither a scene nor a `Page` falls through to the window layout.
    const QString layout = entry.isScene() ? sceneLayout : entry.kind == GameKind::Page ? pageLayout : windowLayout;
    // One `arg` call with all four values replaces them in a single pass, so a percent sign in a
    // title is not taken for a placeholder. Chained calls would lose that.
    const QString qml = "import QtQuick\nimport Portal.Ui\nimport Portal.Hub\nimport Portal.Tests\n" +
                        layout.arg(GameHelper::nameOf(entry.key.game), entry.title, entry.color.name(), entry.icon());
    // The text is captured by value, since the entry outlives this call.
    entry.create = [qml](QQuickItem* parent) { return layouts::createFromText(qml.toUtf8(), parent); };
    Games::add(std::move(entry));
}

} // namespace

TestGames::TestGames(sandbox::Sandbox& sandbox, Action& registerExtras)
{
    qmlRegisterType<TestWindow>("Portal.Tests", 1, 0, "TestWindow");
    // `add` is static, so the stored action does not depend on this object's lifetime.
    registerExtras = &TestGames::add;
    // The launcher enters this room for the stand-in too. Nothing ever happens in it.
    sandbox.game.on<TXM0_Request>("txm", 0, [](const sandbox::Call& call, const TXM0_Request& request) {
        call.reply(TXM0_Response{.roomId = request.roomId});
    });

    // A reference to the service's own setting: the real bundles must be read from it before it is
    // pointed at the copy. `m_served` deletes its folder when it is destroyed, so this object has
    // to live as long as bundles are served.
    QString& folder = sandbox.service<sandbox::BundleService>().folder;
    packer::writeFolder(m_served.path(), packer::readFolder(folder));
    folder = m_served.path();
    publishNewVersion();
}

void TestGames::publishNewVersion()
{
    const QTemporaryDir work;
    packer::FileSet sources = packer::readFolder("tests/support/test_bundles");
    // The rising number is what changes the packed content, 1 at the first call and 2 at the next.
    // The source path is relative, so the tests must run from the folder that holds `tests`.
    sources["test_games/version.txt"] = QByteArray::number(++m_version);
    packer::writeFolder(work.filePath("assets"), sources);
    packer::packBundles(work.filePath("assets"), work.filePath("packed"));

    packer::FileSet packed = packer::readFolder(work.filePath("packed"));
    // The fresh manifests list the test bundles alone, and writing them as they are would drop the
    // real ones from the served lists. So the served entries are read first and the fresh ones
    // laid over them, which also replaces the test entries of the version before.
    for (const QString manifest : {"ca/Android/Android", "en/Android/Android"}) {
        QVariantMap bundles = packer::readJsonObject(m_served.filePath(manifest))["bundles"].toObject().toVariantMap();
        bundles.insert(QJsonDocument::fromJson(packed[manifest])["bundles"].toObject().toVariantMap());
        packed[manifest] = QJsonDocument(QJsonObject{{"bundles", QJsonObject::fromVariantMap(bundles)}}).toJson();
    }
    packer::writeFolder(m_served.path(), packed);
}

void TestGames::add()
{
    using enum GameEnum;
    using enum GameKind;
    Games::removeAll(); // so that the tiles and the launcher hold these alone, whatever games the program has
    addGame({{TaiXiu}, Window, "test/taixiu", "TestWindow", "Tài Xỉu", "🎲", "#c4303c"}, &GameEntry::isAlwaysAvailable);
    addGame({{XocDia}, Rooms, "test/xocdia", "XocDia", "Xóc Đĩa", "🥣", "#1f9d62"});
    addGame({{PokerMini}, Window, "test/poker", "TestWindow", "Mini Poker", "🃏", "#1e8fd0"},
            &GameEntry::reentersWhileHidden);
    addGame({{Slot33, 1}, Window, "test/reels", "TestWindow", "Slots", "🎰", "#9b3fc8"}, &GameEntry::ignoresSecondOpen);
    addGame({{BCC}, Scene, "test/bcc", "BCC", "Bầu Tôm", "🦀", "#e08a1e"});
    addGame({{TLMN}, Rooms, "test/tlmn", "TLMN", "Tiến Lên", "🎴", "#1a8f98", "TienLen"});
    addGame({{SlotsMari}, Page, "test/fruit", "TestPage", "Fruit", "🍒", "#c22f7a"}, &GameEntry::isDiscardedOnClose);
    addGame({{DogRacing}, Scene, "test/dogs", "DogRacing", "Dog Race", "🐕", "#7a8f2a"});
}

void TestWindow::CallReconnect()
{
    // The label's text is the counter, "0" becoming "1" and then "2", so a test reads the count
    // from the screen like any other text.
    Label* reentries = findItem<Label>(this, "reentries");
    reentries->setText(QString::number(reentries->text().toInt() + 1));
}
