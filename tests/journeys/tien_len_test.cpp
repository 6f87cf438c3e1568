// Tien Len against the sandbox's computer opponent, by taps: sitting down, a game, chat, both ways of leaving,
// coming back in the middle of a game, and balances that stay exact through two hundred games.

#include "config/client_configs.h"
#include "controllers/controller_kinds.h"

#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"
#include "games/tienlen/tlmn_controller.h"
#include "hub/top_manager.h"
#include "network/c52.h"
#include "sandbox/services/tien_len_service.h"
#include "session/network_processor.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"
#include <QJsonDocument>

namespace {

using namespace sandbox::tienlen;

// The player leads with the three of spades; neither hand wins as it is dealt.
const QList<int> playerHand{1, 2, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 49};
// A deal is the player's hand followed by this one, thirteen cards each from a deck numbered 1 to
// 52. The two lists must share no card.
const QList<int> computerHand{3, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 48, 52};

// Seats a player at a table with the computer and plays by tapping the cards that the sandbox's
// own rules suggest. The helpers look at two sides, the server's table and the client's scene,
// because the server moves on before the client has drawn it. Seat 0, with hands[0], is the
// player; hands[1] is the computer.
class TienLen : public Journey {
protected:
    sandbox::TienLenService& service = sandbox.service<sandbox::TienLenService>();

    // Null while the player has no seat, as after leaving. The helpers ask for it anew in each
    // pass of a wait, since the table may be gone by then.
    const sandbox::TienLenService::Table* table() { return service.tableOf(account()); }
    TLMNController* scene() { return SceneManager::active<TLMNController>(); }

    void sitDown(const QString& stake = "stake1000")
    {
        // Short steps keep the games quick, while twenty seconds for a turn leave the tests time
        // to act. A test that wants other timings or another deal must set them after sitDown(),
        // which overwrites both.
        service.seconds = {.countdown = 3, .deal = 2, .turn = 20, .computer = 0.6, .results = 2};
        service.nextDeal = playerHand + computerHand;
        startLoggedIn();
        tapAndRest("tileTienLen");
        if (!isShown(stake))
            tapAndRest("tileTienLen"); // the first tap downloaded the game
        tap(stake);
        ASSERT_TRUE(waitForScene("TLMN"));
        ASSERT_TRUE(waitFor("ready"));
    }

    bool isOwnTurn()
    {
        const auto* now = table();
        return now && now->isPlaying && now->turn == 0;
    }
    // Until a game runs, or has even been played out while the player was away.
    bool waitForGame(int gamesBefore = -1)
    {
        // With the default of -1 only a running game counts. Given an earlier count, a game that
        // began and ended during a reconnect is accepted too, where waiting for isPlaying alone
        // would run out of time.
        const bool started = waitUntil([&] {
            return table() && (table()->isPlaying || (gamesBefore >= 0 && service.gamesPlayed() > gamesBefore));
        });
        // The message gathers the state of both sides, since a game that fails to start may be due
        // to a lost ready, a missing listener or a loading indicator still up.
        if (!started && table())
            ADD_FAILURE() << "ready " << table()->isReady << ", countdown ends " << table()->countdownEnds << " at "
                          << sandbox.time.milliseconds() << ", readies " << sandbox.game.requestCount("tlm", 23)
                          << ", loading " << DialogManager::isLoading() << ", listeners "
                          << sandbox.game.connections("tienlen" + QString::number(table()->roomId)).size()
                          << ", connections " << sandbox.game.connections().size();
        return started;
    }
    // Until the player may act, the game is over, or the time runs out.
    bool waitForOwnTurn(double limit = 30)
    {
        // Measured on the engine's clock, which the frames in the loop move forward.
        const double end = Clock::Instance().time() + limit;
        while (Clock::Instance().time() < end) {
            const auto* now = table();
            // A finished game is a normal end and returns false without a failure; running out of
            // time also returns false, but reports one.
            if (!now || !now->isPlaying)
                return false;
            // The server's turn alone is not enough: the client may still be dealing, or
            // reconnecting under its loading indicator, and a tap would then be lost.
            const auto* play = qobject_cast<Control*>(driver.find("playCards"));
            if (isOwnTurn() && play && play->isInteractable() && !DialogManager::isLoading())
                return true;
            frames(2);
        }
        ADD_FAILURE() << "The player's turn never came. " << (table()->turn == 0 ? "It is the player's." : "");
        return false;
    }
    // What the rules say is the weakest answer, or a pass.
    void playTurn()
    {
        // Taken from the server's hand and the last play, so the cards tapped are a legal answer.
        // An empty answer means that nothing beats the last play.
        const QList<int> answer = weakestAnswer(table()->hands[0], table()->last);
        if (answer.isEmpty()) {
            tap("pass");
        } else {
            for (const int card : answer)
                tap("card" + QString::number(card));
            tap("playCards");
        }
        frames(8);
    }
    void playToTheEnd()
    {
        // Ends when the game is over, or after a failure when a turn never comes.
        while (waitForOwnTurn())
            playTurn();
    }
    void dropAndResume()
    {
        sandbox.game.dropAll();
        // Being connected is not enough. The room's own channel must have a listener again, or the
        // pushes sent to the room would not reach the player.
        waitUntil([&] {
            return NetworkProcessor::state() == NetWorkState::CONNECTED && scene() && table() &&
                   !sandbox.game.connections("tienlen" + QString::number(table()->roomId)).isEmpty();
        });
        frames(10);
    }
    QStringList ownCards()
    {
        QStringList names;
        // Takes every control whose name begins with "card", in the driver's order. A new control
        // with such a name would upset the tests that compare this list with a hand.
        for (const Driver::ControlBox& control : driver.controls()) {
            if (control.name.startsWith("card"))
                names << control.name;
        }
        return names;
    }
};

TEST_F(TienLen, AGameByTaps)
{
    sitDown();
    EXPECT_EQ(textOf("roomInfo"), "Room ID: 5201\nBet: 1.000");
    EXPECT_TRUE(sees("(computer)"));
    EXPECT_EQ(sandbox.game.lastRequest("c52", 1), R"({"bet_value":1000,"game_id":"TLN"})");
    // Joining uses up the chosen stake, which is why a later rejoin asks with a bet_value of 0.
    EXPECT_EQ(clientConfigs().ODDS, 0);
    shot("tien_len_seated");

    tap("ready");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 23), R"({"room_id":5201})");
    EXPECT_FALSE(isShown("ready"));
    ASSERT_TRUE(waitForGame());
    // Still within the two seconds of the deal, so the picture shows it under way.
    wait(0.4);
    shot("tien_len_dealing");
    ASSERT_TRUE(waitForOwnTurn());
    QStringList dealt;
    for (const int card : playerHand)
        dealt << "card" + QString::number(card);
    EXPECT_EQ(ownCards(), dealt);
    // This is the computer's hand, still whole.
    EXPECT_EQ(textOf("cardCount"), "13");
    shot("tien_len_dealt");

    // Nothing chosen sends nothing; the choice goes out in the order it was made, and a refusal keeps it.
    tap("playCards");
    frames(4);
    EXPECT_EQ(sandbox.game.requestCount("tlm", 1), 0);
    // Cards 5 and 1 make no legal play, so the server refuses them. They are tapped in descending
    // order to show that the request does not sort them.
    tap("card5");
    tap("card1");
    shot("tien_len_chosen");
    tap("playCards");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 1), R"({"room_id":5201,"cards":[5,1]})");
    EXPECT_EQ(scene()->selectedCards(), (QList<int>{5, 1}));
    // A refused play takes nothing from the server's hand.
    EXPECT_EQ(table()->hands[0].size(), 13);
    tap("unselectCards");
    EXPECT_TRUE(scene()->selectedCards().isEmpty());
    // Each tap turns the choice over, so three leave the card chosen. The request must then name
    // it once.
    tap("card1");
    tap("card1");
    tap("card1");
    tap("playCards");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 1), R"({"room_id":5201,"cards":[1]})");
    EXPECT_FALSE(isShown("card1"));
    shot("tien_len_played");

    // The computer beats the three with the three of hearts... or better; a pass hands it the next round.
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_TRUE(table()->last.isPlay());
    tap("pass");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("tlm", 2), 1);
    ASSERT_TRUE(waitForOwnTurn());
    shot("tien_len_turn");

    // A word and an icon, above the own seat and in the room's lines.
    tap("roomChat");
    // The runs of spaces check that each is sent as a single one.
    type("chatText", "Good   luck  friend");
    shot("tien_len_chat");
    tap("sendChat");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("c52", 8), R"({"room_id":5201,"content":"Good luck friend"})");
    EXPECT_FALSE(isShown("chatText"));
    EXPECT_TRUE(sees("Good luck friend"));
    shot("tien_len_chat_bubble");
    tap("roomChat");
    // An icon travels as ordinary chat text, its number between two bars.
    tap("chatIcon2");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("c52", 8), R"({"room_id":5201,"content":"|2|"})");
    EXPECT_TRUE(isShown("iconBubble"));

    // Read before the game is settled, so the difference afterwards is the whole result.
    const Money before = account().user.m;
    playToTheEnd();
    // Who wins is left open. Any of the three marks will do, and the checks below use the
    // difference whichever sign it has.
    ASSERT_TRUE(waitUntil([&] { return isShown("win") || isShown("lose") || isShown("lostWithoutPlaying"); }));
    EXPECT_NE(account().user.m, before);
    EXPECT_EQ(clientConfigs().User->money(), account().user.m);
    EXPECT_TRUE(sees(StringClass::FormatFormMoney(account().user.m)));
    EXPECT_TRUE(waitForText(TLMNText::balanceChange(account().user.m - before), 2));
    shot("tien_len_result");

    // The next game is offered, and outside a game leaving is at once.
    ASSERT_TRUE(waitFor("ready"));
    EXPECT_TRUE(sees("Next game in"));
    shot("tien_len_next_game");
    tap("leaveTable");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 25), R"({"room_id":5201})");
    EXPECT_EQ(table(), nullptr);
}

TEST_F(TienLen, LeavingDuringAGameAsksFirstAndSignsUpToLeaveAfterIt)
{
    sitDown();
    tap("ready");
    ASSERT_TRUE(waitForGame());
    ASSERT_TRUE(waitForOwnTurn());
    tap("leaveTable");
    wait(0.8);
    EXPECT_EQ(textOf("ok"), "Leave Now");
    EXPECT_EQ(textOf("cancel"), "Signup to Leave");
    shot("tien_len_leave_dialog");
    // In this dialog cancel does not mean staying: it registers the player to leave once the game
    // is over.
    tap("cancel");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 3), R"({"leave":true,"room_id":5201})");
    EXPECT_EQ(sandbox.game.requestCount("tlm", 3), 1);
    EXPECT_TRUE(table()->leavesAfterGame);
    // The toggle withdraws it, and puts it back.
    tap("registerLeave");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 3), R"({"leave":false,"room_id":5201})");
    tap("registerLeave");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 3), R"({"leave":true,"room_id":5201})");
    EXPECT_EQ(SceneManager::activeName(), "TLMN");

    playToTheEnd();
    ASSERT_TRUE(waitForText("you have left the table"));
    EXPECT_EQ(clientConfigs().User->money(), account().user.m);
    wait(0.5);
    shot("tien_len_left_after_game");
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_EQ(table(), nullptr);
    // The server empties the seat itself at the end of the game, so the client must not send a
    // leave request as well.
    EXPECT_EQ(sandbox.game.requestCount("tlm", 25), 0);
}

TEST_F(TienLen, LeavingNowLosesTheGameAndARefusalKeepsThePlayerSeated)
{
    sitDown();
    tap("ready");
    ASSERT_TRUE(waitForGame());
    ASSERT_TRUE(waitForOwnTurn());

    // Replaces the answer to the next leave request only. The second attempt reaches the real
    // service and succeeds.
    sandbox.game.scriptNext("tlm", 25, [](const sandbox::Call& call) {
        call.reply(TLMResponse{.code = 1, .message = "Please wait a moment."});
    });
    tap("leaveTable");
    wait(0.5);
    tap("ok");
    wait(1);
    EXPECT_EQ(textOf("dialogContent"), "Please wait a moment.");
    tap("ok");
    wait(0.5);
    // The refusal must leave the scene in place and the loading indicator gone, or the second
    // attempt below could not be tapped.
    EXPECT_EQ(SceneManager::activeName(), "TLMN");
    EXPECT_FALSE(DialogManager::isLoading());

    // Taken after the refused attempt, which must not have cost anything that would blur the loss
    // of 26'000.
    const Money before = account().user.m;
    tap("leaveTable");
    wait(0.5);
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_EQ(sandbox.game.lastRequest("tlm", 25), R"({"room_id":5201})");
    EXPECT_EQ(account().user.m, before - 26 * 1'000); // a whole hand left unplayed
    EXPECT_EQ(clientConfigs().User->money(), account().user.m);
    EXPECT_EQ(table(), nullptr);
}

TEST_F(TienLen, ComingBackDuringAGameShowsItAsItStands)
{
    sitDown();
    tap("ready");
    ASSERT_TRUE(waitForGame());
    ASSERT_TRUE(waitForOwnTurn());
    // A turn is played first so that the hand differs from the deal. A client that merely drew the
    // dealt cards again would fail the comparison below.
    playTurn();
    ASSERT_TRUE(waitForOwnTurn());
    const int joins = sandbox.game.requestCount("c52", 1);

    dropAndResume();
    ASSERT_TRUE(waitForOwnTurn());
    // The reconnect must join exactly once more; a second join would mean that the scene and the
    // session had both asked.
    EXPECT_EQ(sandbox.game.requestCount("c52", 1), joins + 1);
    // The stake was used up by the first join; the server knows the table.
    EXPECT_EQ(sandbox.game.lastRequest("c52", 1), R"({"bet_value":0,"game_id":"TLN"})");
    QStringList inHand;
    for (const int card : table()->hands[0])
        inHand << "card" + QString::number(card);
    EXPECT_EQ(ownCards(), inHand);
    // The computer's count must come from the server's present state and not start again at 13.
    EXPECT_EQ(textOf("cardCount"), QString::number(table()->hands[1].size()));
    EXPECT_TRUE(scene()->isInGame());
    shot("tien_len_resumed");

    // Logging in again leads back to the table too.
    services.secrets->write(SessionStore::key, account().newSession());
    // A fresh client start, which finds the session written above and goes straight to the table,
    // skipping the lobby's stakes.
    startClient();
    ASSERT_TRUE(waitForScene("TLMN"));
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_EQ(ownCards().size(), table()->hands[0].size());
    playToTheEnd();
    ASSERT_TRUE(waitFor("ready"));
    EXPECT_EQ(clientConfigs().User->money(), account().user.m);
}

TEST_F(TienLen, ARefusedSeatLeadsBackToTheLobby)
{
    startLoggedIn();
    // The first tap downloads the game and the second opens the stakes. Later in this test one tap
    // is enough, because the game is there already.
    tapAndRest("tileTienLen");
    tapAndRest("tileTienLen");
    // Here the request itself fails. The second half answers successfully with a refusal code
    // inside the reply, which the client reads along another path; both must end in the lobby.
    sandbox.game.failNext("c52", 1, 1, "The card rooms are closed.");
    tap("stake1000");
    ASSERT_TRUE(waitForText("The card rooms are closed."));
    EXPECT_FALSE(DialogManager::isLoading());
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    wait(1);
    TopManager::DeleteAllMiniGame();

    tapAndRest("tileTienLen");
    sandbox.game.scriptNext("c52", 1, [](const sandbox::Call& call) {
        call.reply(C521_Response{.code = 2, .message = "That table is full."});
    });
    tap("stake1000");
    ASSERT_TRUE(waitForText("That table is full."));
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_EQ(table(), nullptr);
}

TEST_F(TienLen, ChatLinesAndBubblesReadTheIconMarker)
{
    sitDown();
    const QString room = "tienlen" + QString::number(table()->roomId);
    // Pushes straight into the room, past the chat request, so that any text can be tried from
    // either seat. The wait lets the bubble appear before the checks.
    const auto say = [&](const QString& userId, const QString& text) {
        sandbox.game.push("c52", 6, C526_Push{"5201", userId, userId == "1001" ? "LuckyFox" : "Bot", text}, room);
        wait(0.3);
    };
    const QString computer = table()->computer.userId;
    say(computer, "|3|");
    EXPECT_TRUE(isShown("iconBubble"));
    EXPECT_FALSE(isShown("chatBubble"));
    // None of these is an icon: zero, a letter, a lone bar and a negative number. Each must be
    // shown as the text it is and take the place of the icon bubble before it.
    for (const QString text : {"|0|", "|x|", "|", "|-2|"}) {
        say(computer, text);
        EXPECT_EQ(textOf("chatBubbleText"), text);
        EXPECT_FALSE(isShown("iconBubble"));
    }
    say("1001", "<b>bold</b>");
    // One bubble for each seat: the computer's last text is still there beside the player's.
    EXPECT_EQ(textsOf("chatBubbleText").size(), 2);
    shot("tien_len_bubbles");
    tap("roomChat");
    EXPECT_TRUE(sees("LuckyFox: <b>bold</b>"));
    // One icon, four broken markers and the bold line make six.
    EXPECT_EQ(textsOf("chatLine").size(), 6);
    tap("closeChat");

    for (int line = 0; line < 31; ++line)
        say(computer, "line " + QString::number(line));
    tap("roomChat");
    EXPECT_FALSE(sees("Bot: line 0"));
    EXPECT_TRUE(sees("line 30"));
    EXPECT_EQ(findItem<C52ChatPannel>(scene(), "chatPanel")->lineCount(), C52ChatPannel::MAX_CHAT);
    shot("tien_len_chat_lines");
}

TEST_F(TienLen, EveryStepAndPopupInKhmer)
{
    // The code "ca" selects the Khmer texts.
    language = "ca";
    sitDown();
    EXPECT_TRUE(sees("លេខបន្ទប់"));
    shot("tien_len_seated_ca");
    tap("ready");
    ASSERT_TRUE(waitForGame());
    ASSERT_TRUE(waitForOwnTurn());
    tap("card1");
    shot("tien_len_chosen_ca");
    tap("playCards");
    ASSERT_TRUE(waitForOwnTurn());
    shot("tien_len_turn_ca");
    tap("roomChat");
    type("chatText", "សួស្តី");
    tap("sendChat");
    wait(0.5);
    tap("roomChat");
    shot("tien_len_chat_ca");
    tap("closeChat");
    tap("leaveTable");
    wait(0.8);
    shot("tien_len_leave_dialog_ca");
    // Registers the leave, so that this one game also reaches the notice of having left the table
    // after its results.
    tap("cancel");
    wait(0.5);
    playToTheEnd();
    ASSERT_TRUE(waitUntil([&] { return isShown("win") || isShown("lose") || isShown("lostWithoutPlaying"); }));
    wait(0.5);
    shot("tien_len_result_ca");
    ASSERT_TRUE(waitForText("you have left the table"));
    wait(0.5);
    shot("tien_len_left_after_game_ca");
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
}

TEST_F(TienLen, AnOpponentWhoLeavesEmptiesTheSeatAndStopsTheCountdown)
{
    sitDown();
    const QString room = "tienlen" + QString::number(table()->roomId);
    // A copy, since the same opponent is needed again for the push that seats him once more.
    const UserResult computer = table()->computer;
    // Only the client is told; the sandbox's own table keeps its computer. The checks are
    // therefore about what is drawn and not about the service.
    sandbox.game.push("c52", 4, C524_Push{"5201", "TLN", computer}, room);
    wait(0.3);
    EXPECT_TRUE(sees("Waiting for a player"));
    EXPECT_FALSE(isShown("ready"));
    EXPECT_FALSE(isShown("nextGameCountdown"));
    shot("tien_len_empty_seat");
    // A forced exit that names someone else is not the player's.
    sandbox.game.push("c52", 10, C5210_Push{computer.userId, 0, "Out you go"}, room);
    wait(0.3);
    EXPECT_FALSE(sees("Out you go"));
    // The same opponent returns, which must fill the seat and take the waiting text away.
    sandbox.game.push("c52", 3, C523_Push{"5201", "TLN", computer}, room);
    wait(0.3);
    EXPECT_TRUE(sees(computer.displayName));
    EXPECT_FALSE(sees("Waiting for a player"));
}

TEST_F(TienLen, AHandThatWinsAsItIsDealtEndsTheGameAtOnce)
{
    for (const QString& lang : {QString("en"), QString("ca")}) {
        SCOPED_TRACE(lang.toStdString());
        language = lang;
        // Must come before the special deal, because sitDown() sets nextDeal to the ordinary
        // hands.
        sitDown();
        // Six pairs for the player.
        service.nextDeal = QList<int>{1, 2, 9, 10, 17, 18, 25, 26, 33, 34, 41, 42, 49} + computerHand;
        const Money before = account().user.m;
        tap("ready");
        ASSERT_TRUE(waitFor("instantWin"));
        EXPECT_TRUE(waitForText("+26.000"));
        shot("tien_len_instant_win_" + lang);
        // At a stake of 1'000 the win is 26 stakes, the same number that leaving at once with a
        // full hand costs.
        EXPECT_EQ(account().user.m, before + 26 * 1'000);
        EXPECT_EQ(clientConfigs().User->money(), account().user.m);
        tap("leaveTable");
        ASSERT_TRUE(waitForScene("Lobby"));
    }
}

// Every push and reply of the table's two services, with each member left out, null, of another type, negative, huge,
// or a list of a thousand: the table may refuse any of it, but it neither crashes nor hangs, and plays on.
TEST_F(TienLen, BentMessagesLeaveTheTablePlayable)
{
    sitDown();
    // Gives the forms that take the place of one member, where nullopt stands for leaving it out.
    // A list that is not empty gets two more: a thousand entries, and numbers outside the deck's 1
    // to 52.
    const auto forms = [](const QJsonValue& value) {
        QList<std::optional<QJsonValue>> bent{std::nullopt,
                                              QJsonValue::Null,
                                              QJsonValue("text"),
                                              QJsonValue(-1),
                                              QJsonValue(std::numeric_limits<qint64>::max()),
                                              QJsonValue(0.5),
                                              QJsonValue(QJsonArray{})};
        if (value.isArray() && !value.toArray().isEmpty()) {
            QJsonArray many;
            // A list of numbers is filled with 0 to 999, so it holds valid cards and impossible
            // ones; other lists repeat their first entry.
            for (int index = 0; index < 1000; ++index)
                many.append(value.toArray().first().isDouble() ? QJsonValue(index) : value.toArray().first());
            bent << QJsonValue(many) << QJsonValue(QJsonArray{-5, 0, 53, 99999});
        }
        return bent;
    };
    // Walks through the registered kinds, so a message added to either service is tested without a
    // change here.
    for (const ControllerKind& kind : ControllerKinds::all()) {
        if (kind.code != "c52" && kind.code != "tlm")
            continue;
        SCOPED_TRACE((kind.code + QString::number(kind.type)).toStdString());
        // A reply goes to the request that was sent last of its kind.
        const QList<MessagePacket> asked = sandbox.game.requests(kind.code, kind.type);
        // A reply that no request has asked for has no sender id to answer to, so it is passed
        // over.
        if (!kind.isPush && asked.isEmpty())
            continue;
        // A reply must carry the id of the request it answers to be handed to its controller; a
        // push carries 0.
        const int sender = kind.isPush ? 0 : asked.last().senderid;
        const QJsonObject example = json::parseValue(kind.example()).toObject();
        // One member is bent at a time while the others keep their example values, so a bad value
        // is not hidden behind an earlier refusal.
        for (auto member = example.begin(); member != example.end(); ++member) {
            for (const std::optional<QJsonValue>& form : forms(member.value())) {
                QJsonObject bent = example;
                if (form)
                    bent[member.key()] = *form;
                else
                    bent.remove(member.key());
                server().sendFrame(kind.code, kind.type, sender,
                                   sandbox::successJson(QJsonDocument(bent).toJson(QJsonDocument::Compact)));
            }
        }
        // Content that cannot be parsed at all, as the last form of each kind.
        server().sendFrame(kind.code, kind.type, sender, "not json");
        wait(0.5);
        EXPECT_FALSE(DialogManager::isLoading());
        // A dialog raised by a bent message would cover the table and stop the taps further down.
        DialogManager::HideDialog();
    }
    ASSERT_EQ(SceneManager::activeName(), "TLMN");
    wait(3);
    tap("ready");
    wait(0.5);
    // Exactly one: none of the bent messages may have made the client report ready by itself.
    EXPECT_EQ(sandbox.game.requestCount("tlm", 23), 1);
    ASSERT_TRUE(waitForGame());
    ASSERT_TRUE(waitForOwnTurn());
    playTurn();
    // The dealt hand of 13 less the single card of the opening play.
    EXPECT_EQ(table()->hands[0].size(), 12);
}

// Two hundred games against the computer, the connection dropped in a different step of each: before the ready,
// after it, while dealing, in the middle of the game and while the results show.
TEST_F(TienLen, BalancesStayExactThroughDropsInEveryStepSoak)
{
    sitDown();
    // Set after sitDown(), which puts its own timings in place. The results last only a second, so
    // a drop in that step can outlast them.
    service.seconds = {.countdown = 1.5, .deal = 1.6, .turn = 20, .computer = 0.3, .results = 1};
    // Gives an empty text when the label is missing, which then fails the comparison and does not
    // crash.
    const auto ownBalance = [&] {
        const auto* gold = qobject_cast<Label*>(driver.find("ownSeat/seatGold"));
        return gold ? gold->text() : QString();
    };
    const int gamesBefore = service.gamesPlayed();
    for (int game = 0; game < 200; ++game) {
        SCOPED_TRACE(game);
        // Each of the five steps gets forty of the two hundred games.
        const int step = game % 5;
        ASSERT_TRUE(waitFor("ready", 30));
        if (step == 0) {
            dropAndResume();
            ASSERT_TRUE(waitFor("ready", 30));
        }
        // Both counts are read before the tap, as the waits below look for a change against them.
        const int readies = sandbox.game.requestCount("tlm", 23);
        const int played = service.gamesPlayed();
        tap("ready");
        // First the request must have arrived, then the server must have acted on it. Dropping the
        // connection between the two would test a lost ready and not the step after it.
        ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("tlm", 23) > readies; }, 30));
        ASSERT_TRUE(waitUntil([&] { return table()->isReady || table()->isPlaying; }, 30));
        if (step == 1)
            dropAndResume();
        ASSERT_TRUE(waitForGame(played));
        // The count goes up when a game starts, so this holds during the game. A ready counted
        // twice or a game begun without one would show here.
        ASSERT_EQ(service.gamesPlayed() - gamesBefore, game + 1);
        if (step == 2)
            dropAndResume();
        for (int turn = 0; waitForOwnTurn(); ++turn) {
            // The drop comes at the player's third turn. Going round again waits for the resumed
            // table, and the counter moves on, so the connection is dropped once.
            if (step == 3 && turn == 2) {
                dropAndResume();
                continue;
            }
            const QList<int> answer = weakestAnswer(table()->hands[0], table()->last);
            // After a resume the server's hand is known before its cards are all drawn. Tapping
            // then would choose only some of them, so the loop waits for another pass. An empty
            // answer passes this check and becomes a pass.
            if (!std::ranges::all_of(answer, [&](int card) { return isShown("card" + QString::number(card)); }))
                continue; // the hand is still being dealt again
            playTurn();
        }
        if (step == 4)
            dropAndResume();
        ASSERT_TRUE(waitFor("ready", 30));
        // Three figures must agree after every game: the client's stored balance, the server's
        // account and the text at the player's own seat.
        ASSERT_EQ(clientConfigs().User->money(), account().user.m);
        ASSERT_EQ(ownBalance(), StringClass::FormatFormMoney(account().user.m));
    }
    EXPECT_EQ(service.gamesPlayed() - gamesBefore, 200);
}

} // namespace
