// A hostile server against the logged-in client: every reply and push that a controller of the program understands,
// bent member by member. The client may refuse any of it, but never crash, hang, warn in a layout, or leave the
// loading indicator up.

#include "controllers/controller_kinds.h"
#include "games/fish/fish_main_view.h"
#include "hub/games.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "session/network_processor.h"
#include "session/scene_base.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

#include <QJsonDocument>

namespace {

QByteArray jsonText(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// The forms of one value that a careless or malicious server might send in its place. Nothing stands for a member
// left out.
QList<std::optional<QJsonValue>> hostileForms(const QJsonValue& value)
{
    QList<std::optional<QJsonValue>> forms{std::nullopt, QJsonValue::Null};
    const QString hugeText(5000, u'W');
    switch (value.type()) {
    case QJsonValue::Double:
        forms << QJsonValue("12") << QJsonValue(-1) << QJsonValue(std::numeric_limits<qint64>::min())
              << QJsonValue(std::numeric_limits<qint64>::max()) << QJsonValue(1e300) << QJsonValue(0.5);
        break;
    case QJsonValue::String:
        forms << QJsonValue(12345) << QJsonValue(QJsonObject{}) << QJsonValue(hugeText);
        break;
    case QJsonValue::Bool:
        forms << QJsonValue("yes") << QJsonValue(2);
        break;
    case QJsonValue::Array: {
        forms << QJsonValue("list") << QJsonValue(QJsonObject{}) << QJsonValue(QJsonArray{});
        const QJsonArray array = value.toArray();
        if (!array.isEmpty()) {
            for (const std::optional<QJsonValue>& item : hostileForms(array.first())) {
                if (item)
                    forms << QJsonValue(QJsonArray{*item});
            }
            QJsonArray many;
            for (int index = 0; index < 1000; ++index)
                many.append(array.first());
            forms << QJsonValue(many);
        }
        break;
    }
    case QJsonValue::Object: {
        forms << QJsonValue(7) << QJsonValue(QJsonArray{});
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            for (const std::optional<QJsonValue>& form : hostileForms(member.value())) {
                QJsonObject changed = object;
                if (form)
                    changed[member.key()] = *form;
                else
                    changed.remove(member.key());
                forms << QJsonValue(changed);
            }
        }
        break;
    }
    default:
        forms << QJsonValue(1) << QJsonValue("text") << QJsonValue(QJsonObject{}) << QJsonValue(QJsonArray{});
    }
    return forms;
}

// Whole envelopes: the record's forms inside a good one, and bad envelopes around a good record.
QList<QByteArray> hostileEnvelopes(const ControllerKind& kind)
{
    const QByteArray example = kind.example();
    QList<QByteArray> envelopes;
    for (const std::optional<QJsonValue>& form : hostileForms(json::parseValue(example)))
        envelopes << sandbox::successJson(form ? jsonText(*form) : QByteArray());
    envelopes << sandbox::successJson("{\"unfinished\":") << QByteArray() << "not json"
              << "[]"
              << R"({"status":"yes","data":5})"
              << R"({"status":true,"data":{}})"
              << R"({"status":false})"
              << R"({"status":false,"error":7})"
              << R"({"status":false,"error":{"code":"x","message":[]}})"
              << sandbox::failureJson(-1, QString(5000, u'W')) << sandbox::failureJson(3, QString());
    return envelopes;
}

class HostileServer : public Journey, public testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    // Opens what asks the server: the lobby, the windows of Tai Xiu and Long Ho, the Tu Linh page and, one at a time,
    // every screen. The replies that each asked for are bent while it is showing.
    void bendReplies()
    {
        bendRepliesTo([this] { tapEverything(); });
        bendRepliesTo([] { TopManager::ShowGameMiniTaiXiu(); });
        bendRepliesTo([this] { tapEverything(); });
        TopManager::DeleteAllMiniGame();
        bendRepliesTo([] { TopManager::ShowGameByGameId(GameEnum::PokerLongHo); });
        bendRepliesTo([this] { tapEverything(); });
        TopManager::DeleteAllMiniGame();
        if (!asVisitor)
            bendFishReplies();
        bendRepliesTo([] { TopManager::ShowGameByGameId(GameEnum::TuLinh); });
        bendRepliesTo([this] { tapEverything(); });
        restoreSession();
        bendRepliesTo([this] { openScene(GameEnum::BCC); });
        bendRepliesTo([this] { tapEverything(); });
        backToLobby();
        restoreSession();
        for (const QString& name : Screens::names()) {
            SCOPED_TRACE(name.toStdString());
            bendRepliesTo([&] { Screens::open(name); });
            bendRepliesTo([&] { tapEverything(); });
            Screens::closeAll();
            restoreSession();
        }
    }

    // The fish scene asks as it opens, as it joins and as it plays; then it gives way to the lobby again.
    void bendFishReplies()
    {
        Screens::closeAll();
        DialogManager::HideDialog();
        account().user.x = 100'000;
        if (loggedInUser())
            loggedInUser()->setXu(100'000);
        Driver::reveal("tileBanCa"); // the last tile of the row
        wait(1);
        for (int attempt = 0; attempt < 2 && !isShown("fishPlay") && isShown("tileBanCa"); ++attempt)
            bendRepliesTo([this] { tap("tileBanCa"); }); // the first tap downloads it
        bendRepliesTo([] {
            if (auto* fish = SceneManager::active<FishMainView>())
                fish->PlayOnline();
        });
        bendRepliesTo([this] {
            if (isShown("autoFire"))
                tap("autoFire");
            wait(8);
        });
        restoreSession();
        if (auto* fish = SceneManager::active<SceneBase>(); fish && SceneManager::activeName() == "BanCa") {
            fish->SwitchScene(SceneBase::lobbyScene);
            fish->StartLoadScene();
            waitUntil([] { return SceneManager::activeName() == SceneBase::lobbyScene; });
        }
    }

    // Each control that is showing once, but those that leave: whatever a tap asks of the server is bent next.
    void tapEverything()
    {
        QStringList tapped;
        for (const Driver::ControlBox& control : driver.controls()) {
            if (tapped.contains(control.name) || control.name.contains("logout", Qt::CaseInsensitive) ||
                control.name.contains("close", Qt::CaseInsensitive) || control.name == "leave" ||
                !isShown(control.name))
                continue;
            tapped << control.name;
            driver.tap(control.name);
            frames(3);
        }
    }

    void bendRepliesTo(const std::function<void()>& open)
    {
        std::map<const ControllerKind*, int> asked;
        for (const ControllerKind& kind : ControllerKinds::all())
            asked[&kind] = sandbox.game.requestCount(kind.code, kind.type);
        open();
        wait(2);
        for (const ControllerKind& kind : ControllerKinds::all()) {
            if (kind.isPush || sandbox.game.requestCount(kind.code, kind.type) == asked[&kind])
                continue;
            heardReplies.insert(kind.code + QString::number(kind.type));
            play(kind, sandbox.game.requests(kind.code, kind.type).last().senderid);
        }
    }

    // Every push, to the lobby, the game windows and every screen, made and hidden as they stay; a scene's own pushes
    // to its scene.
    void bendPushes()
    {
        makeListeners();
        for (const ControllerKind& kind : ControllerKinds::all()) {
            if (kind.isPush && !sceneGames.contains(kind.code))
                play(kind, 0);
        }
        for (const ControllerKind& kind : ControllerKinds::all()) {
            if (kind.isPush && sceneGames.contains(kind.code)) {
                openScene(sceneGames[kind.code]);
                play(kind, 0);
            }
        }
        backToLobby();
    }

    void openScene(GameEnum game)
    {
        const QString name = Games::find({game})->asset;
        if (SceneManager::activeName() != name) {
            TopManager::ShowGameByGameId(game);
            EXPECT_TRUE(waitForScene(name));
        }
    }

    void backToLobby()
    {
        if (SceneManager::activeName() == SceneBase::lobbyScene)
            return;
        NetworkProcessor::LoadScene(SceneBase::lobbyBundle, SceneBase::lobbyScene);
        EXPECT_TRUE(waitForScene(SceneBase::lobbyScene));
        makeListeners();
    }

    void makeListeners()
    {
        TopManager::ShowGameByGameId(GameEnum::PokerLongHo);
        TopManager::ShowGameByGameId(GameEnum::TuLinh);
        TopManager::ShowGameMiniTaiXiu();
        for (const QString& name : Screens::names())
            Screens::open(name);
        wait(1);
        Screens::closeAll();
        DialogManager::HideDialog();
    }

    void play(const ControllerKind& kind, int sender)
    {
        SCOPED_TRACE((kind.code + QString::number(kind.type)).toStdString());
        for (const QByteArray& envelope : hostileEnvelopes(kind))
            server().sendFrame(kind.code, kind.type, sender, envelope);
        wait(0.5);
        EXPECT_FALSE(DialogManager::isLoading());
        restoreSession();
    }

    // A push may end the session or a game, as a real one would; the rest of the list needs them back.
    void restoreSession()
    {
        DialogManager::HideDialog();
        if ((asVisitor || loggedInUser()) && NetworkProcessor::state() == NetWorkState::CONNECTED)
            return;
        asVisitor ? startConnected() : startLoggedIn();
        makeListeners();
    }

    QSet<QString> heardReplies;
    bool asVisitor = false;
    // The games that are scenes, by service code: their pushes are heard only while they show.
    const QHash<QString, GameEnum> sceneGames{{"bcc", GameEnum::BCC}};
};

// In each lobby, for a player and for a visitor.
TEST_P(HostileServer, RefusesWhatDoesNotFitAndCarriesOn)
{
    // The list fills itself: Tai Xiu's step push is on it without being named anywhere but in its game.
    ASSERT_TRUE(std::ranges::any_of(ControllerKinds::all(), [](const ControllerKind& kind) {
        return kind.code == "txm" && kind.type == 2 && kind.isPush;
    }));
    settings["lobby"] = QString::fromStdString(std::get<0>(GetParam()));
    asVisitor = std::get<1>(GetParam());
    asVisitor ? startConnected() : startLoggedIn();
    bendReplies();
    bendPushes();

    // It still plays: the table opens on the server's good replies and pushes.
    restoreSession();
    EXPECT_EQ(NetworkProcessor::state(), NetWorkState::CONNECTED);
    EXPECT_EQ(SceneManager::activeName(), SceneBase::lobbyScene);
    EXPECT_TRUE(asVisitor || loggedInUser());
    TopManager::DeleteAllMiniGame();
    TopManager::ShowGameMiniTaiXiu();
    EXPECT_TRUE(waitFor("betBig"));
    EXPECT_FALSE(DialogManager::isLoading());
    EXPECT_TRUE(heardReplies.contains("txm0"));
    EXPECT_TRUE(heardReplies.contains("lho0"));
    EXPECT_TRUE(asVisitor || heardReplies.contains("fis1"));
    EXPECT_TRUE(asVisitor || heardReplies.contains("bcc0"));
    EXPECT_TRUE(heardReplies.contains("bct1"));
}

INSTANTIATE_TEST_SUITE_P(Lobbies, HostileServer,
                         testing::Combine(testing::Values("tile", "tabbed"), testing::Values(false, true)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "Visitor" : "Player");
                         });

} // namespace
