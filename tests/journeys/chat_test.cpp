/*
 * Checks the chat panel, the mini chat, the two lobby chats, quick phrases and bubbles, along with
 * the text rules beneath them. The fixture puts a panel in the front layer and gives it a room,
 * then feeds it lines pushed by the sandbox server or typed by the player. Lines carry a room id,
 * and much of the checking is about which of them a view keeps. History replies are sometimes held
 * back to see what shows meanwhile or after a change of room.
 */
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "support/journey.h"
#include "ui/layers.h"
#include "views/common/chat/chat_popup_item.h"
#include "views/common/chat/chat_recycle_view.h"
#include "views/common/chat/chat_text.h"
#include "views/common/chat/mini_chat.h"

namespace {

using testing::ElementsAre;

class Chat : public Journey {
protected:
    static constexpr int room = 4321;

    // Setting the room is what makes a ChatPannel ask for its history, so any scripted reply must
    // be queued before this call.
    template <class Panel>
    Panel* enter(int roomId)
    {
        auto* panel = layouts::create<Panel>(layerItem(Layer::Front));
        panel->setRoomId(roomId);
        wait(0.5);
        return panel;
    }

    static CHA0_Push line(const QString& message, int roomId = room, const QString& name = "Ann", int type = 1)
    {
        return {.displayName = name, .message = message, .roomId = roomId, .type = type};
    }

    void push(const QList<CHA0_Push>& lines)
    {
        for (const CHA0_Push& each : lines)
            sandbox.game.push("cha", 0, each);
        // The wait grows with the number of lines, so that a long batch has time to arrive.
        wait(0.5 + 0.03 * double(lines.size()));
    }

    static QList<CHA0_Push> numbered(int count, int roomId = room)
    {
        QList<CHA0_Push> lines;
        for (int i = 1; i <= count; ++i)
            lines << line(QString::number(i), roomId);
        return lines;
    }

    void say(const QString& text)
    {
        type("chatText", text);
        tap("sendChat");
        wait(0.5);
    }

    // Returns the label's raw text with its colour markup, unlike textsOf, whose results here read
    // as plain text.
    QString lastMarkup() { return qobject_cast<Label*>(driver.find("chatLine"))->text(); }
};

TEST_F(Chat, APanelShowsItsRoomAndSends)
{
    startLoggedIn();
    auto* panel = enter<ChatPannel>(ChatRoom::Main);
    EXPECT_EQ(sandbox.game.lastRequest("cha", 1), R"({"roomId":696969,"userId":"1001"})");
    EXPECT_EQ(textsOf("chatLine").first(), "Bot Dara: Good luck, everyone!");
    shot("chat_panel");

    panel->setRoomId(room);
    wait(0.5);
    EXPECT_TRUE(isShown("chatPannel/listEmpty"));
    // The field is still empty, so this tap must send nothing; the count of 1 below belongs to the
    // message after it.
    tap("sendChat");
    say("<b>a</b>   {0}");
    EXPECT_EQ(sandbox.game.requestCount("cha", 0), 1);
    // The three spaces become one in the request, while the player's own line keeps them as typed.
    EXPECT_EQ(sandbox.game.lastRequest("cha", 0), R"({"roomId":4321,"userId":"1001","message":"<b>a</b> {0}"})");
    EXPECT_TRUE(lastMarkup().contains("#F5C451"));

    // Only the last line may appear: the first belongs to another room and the second has no text.
    // The tag in the name must be shown as plain characters.
    push({line("elsewhere", ChatRoom::Second), line(""), line("closing soon", room, "<i>Admin", 2)});
    EXPECT_THAT(textsOf("chatLine"), ElementsAre("LuckyFox: <b>a</b>   {0}", "<i>Admin: closing soon"));
    EXPECT_FALSE(lastMarkup().contains("#F5C451"));

    sandbox.game.failNext("cha", 0, 9, "Too fast");
    say("again");
    EXPECT_TRUE(sees("Too fast"));
    // The refused message stays in the player's own list even though the server did not take it.
    EXPECT_EQ(textsOf("chatLine").last(), "LuckyFox: again");
}

TEST_F(Chat, APanelKeepsTheNewestLinesAndDropsAReplacedHistory)
{
    startLoggedIn();
    std::optional<sandbox::Call> slow;
    sandbox.game.scriptNext("cha", 1, [&](const sandbox::Call& call) { slow = call; });
    auto* panel = enter<ChatPannel>(room);
    // The first history is still held back when the room is set again. The late reply must not
    // disturb the 40 lines of the second.
    sandbox.game.scriptNext("cha", 1, [](const sandbox::Call& call) { call.reply(numbered(40)); });
    panel->setRoomId(room);
    wait(0.5);
    slow->reply(QList{line("stale")});
    push({line("41")});
    EXPECT_EQ(textsOf("chatLine").last(), "Ann: 41");

    // A tall, scaled-down panel has room for the whole list at once, so the labels can be counted.
    // Of 41 lines, the newest 30 remain, from 12 to 41.
    panel->setHeight(1200);
    panel->setScale(0.2);
    panel->setY(-300);
    frames(2);
    EXPECT_EQ(textsOf("chatLine").size(), ChatPannel::MAX_CHAT);
    EXPECT_EQ(textsOf("chatLine").first(), "Ann: 12");
}

TEST_F(Chat, APanelShowsHowItsHistoryGoes)
{
    startLoggedIn();
    std::optional<sandbox::Call> slow;
    sandbox.game.scriptNext("cha", 1, [&](const sandbox::Call& call) { slow = call; });
    auto* panel = enter<ChatPannel>(room);
    EXPECT_TRUE(isShown("chatPannel/listLoading"));
    slow->reply(QList<CHA0_Push>());
    wait(0.5);
    EXPECT_TRUE(isShown("chatPannel/listEmpty"));

    sandbox.game.failNext("cha", 1, 9, "Closed");
    panel->setRoomId(ChatRoom::Main);
    wait(0.5);
    EXPECT_TRUE(sees("Closed"));
    tap("ok");
    wait(0.5);
    EXPECT_TRUE(isShown("chatPannel/listFailed"));
    shot("chat_failed");
    tap("retry");
    wait(0.5);
    EXPECT_FALSE(isShown("chatPannel/listFailed"));
    EXPECT_EQ(textsOf("chatLine").value(0), "Bot Dara: Good luck, everyone!");
}

TEST_F(Chat, TheMiniChatIsARing)
{
    startLoggedIn();
    auto* chat = enter<MiniChat>(room);
    EXPECT_FALSE(isShown("miniChatPlate")); // no empty box before anyone talks
    push(numbered(8));
    // There are six slots and a new line overwrites the oldest in place: 7 and 8 take the slots of
    // 1 and 2, while 3 to 6 stay where they were.
    EXPECT_THAT(textsOf("chatLine"), ElementsAre("Ann: 7", "Ann: 8", "Ann: 3", "Ann: 4", "Ann: 5", "Ann: 6"));
    EXPECT_TRUE(isShown("miniChatPlate"));
    chat->setRoomId(room + 1);
    EXPECT_FALSE(isShown("miniChatPlate"));
    push({line("new", room + 1)});
    EXPECT_TRUE(isShown("miniChatPlate"));
    EXPECT_THAT(textsOf("chatLine"), ElementsAre("Ann: new"));
    // After a change of room the ring starts again at its first slot.
    EXPECT_TRUE(findItem<Label>(driver.find("line0"), "chatLine")->text().endsWith("new"));
    // A line too long for its slot is cut, not shrunk out of reading.
    push({line(QString(120, u'w'), room + 1)});
    for (const auto& [name, text, size] : driver.drawnTexts()) {
        if (name == "chatLine") {
            EXPECT_GE(size, 20) << text.toStdString();
        }
    }
}

TEST_F(Chat, BothLobbyChatsHearBothRoomsAndSendAsTyped)
{
    startLoggedIn();
    // The lobby chats must not ask for a history, so this count is compared again after both have
    // been opened.
    const int historiesAsked = sandbox.game.requestCount("cha", 1);
    for (const QString screen : {ScreenName::chat, ScreenName::chatList}) {
        Screens::open(screen);
        wait(0.5);
        // The middle line goes to the fixture's table room, which neither lobby chat listens to.
        push({line("one", ChatRoom::Main), line("table"), line("two", ChatRoom::Second)});
        say("a  b");
        // Both spaces are kept here, whereas the panel sends a run of spaces as one.
        EXPECT_EQ(sandbox.game.lastRequest("cha", 0), R"({"roomId":696969,"userId":"1001","message":"a  b"})");
        EXPECT_THAT(textsOf("chatLine"), ElementsAre("Ann: one", "Ann: two", "LuckyFox: a  b"));
        shot(screen);
        tap("close");
        wait(0.5);
    }
    EXPECT_EQ(sandbox.game.requestCount("cha", 1), historiesAsked);

    Screens::open(ScreenName::chatList);
    push(numbered(ChatRecycleView::maxLines + 5, ChatRoom::Main));
    EXPECT_TRUE(sees("Ann: 405"));
    EXPECT_LT(qobject_cast<VirtualList*>(driver.find("chatLines"))->position(), ChatRecycleView::maxLines * 2 / 3);
}

TEST_F(Chat, SendingWhileLoggedOutAsksForALogin)
{
    startConnected();
    Screens::open(ScreenName::chat);
    wait(0.5);
    say("hello");
    EXPECT_TRUE(isShown("password"));
    EXPECT_EQ(sandbox.game.requestCount("cha", 0), 0);
}

TEST_F(Chat, QuickPhrasesEmoticonsAndBubbles)
{
    startLoggedIn();
    QObject table;
    QStringList said;
    for (const char* button : {"phrase1", "emoticon4"}) {
        Screens::open(ScreenName::quickChat,
                      OwnedCallback<QString>(&table, [&](const QString& text) { said << text; }));
        wait(0.5);
        shot("quick_chat");
        tap(button);
        // The callback must run once per popup, so the second tap may not add another entry to the
        // list.
        tap(button); // while the popup goes
        wait(0.5);
        EXPECT_FALSE(isShown(button));
    }
    EXPECT_THAT(said, ElementsAre("Lẻ, định mệnh lẻ đê", "#05"));

    Pool<ChatPopupItem> bubbles;
    // The callback clears the list when the bubble ends. The bubble is still there after 2.2
    // seconds and has returned to its pool by 2.8.
    bubbles.spawn(show("Item { anchors.fill: parent }"))->Show(said[0], bubbles, {&table, [&] { said.clear(); }});
    wait(2.2);
    shot("chat_bubble");
    EXPECT_EQ(textOf("bubbleText"), said.value(0));
    wait(0.6);
    EXPECT_TRUE(said.isEmpty());
    EXPECT_EQ(bubbles.spawnedCount(), 0);
}

TEST(ChatTexts, ConversionLimitsAndEmoticons)
{
    // A run of line breaks becomes one \r\n and a run of spaces one space, while tabs are left
    // alone.
    EXPECT_EQ(ChatModel::ConvertChatString("a\n\nb   c\t\td"), "a\r\nb c\t\td");
    EXPECT_EQ(ChatText::bounded("abc", 3), "abc");
    // The die takes two UTF-16 units, making the text four long. The cut must not leave half of it
    // before the ellipsis.
    EXPECT_EQ(ChatText::bounded("ab🎲", 3), "ab…");
    // The length is within the limit, but no more than four lines are kept.
    EXPECT_EQ(ChatText::bounded("1\n2\n3\n4\n5", 99), "1\n2\n3\n4…");
    EXPECT_EQ(ChatText::emoticonPicture("#01"), ChatText::emoticonPictures().first());
    EXPECT_FALSE(ChatText::isEmoticon(ChatText::emoticonMessage(99)));
    // No number, zero, a negative number, one past the last picture and a missing sign must each
    // give no picture.
    for (const char* message : {"#", "#00", "#-1", "#99", "01"})
        EXPECT_EQ(ChatText::emoticonPicture(message), "") << message;
}

} // namespace
