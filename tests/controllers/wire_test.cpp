#include "controllers/api/png.h"
#include "core/network/frame_log.h"
#include "core/network/income_message_processor.h"
#include "core/network/network_client.h"
#include "core/player_session.h"
#include "engine/clock.h"
#include "network/user.h"
#include "support/client_test.h"
#include "ui/view_base.h"

namespace {

struct Bet {
    QString userPassword;
    Money amount{};
};
BOOST_DESCRIBE_STRUCT(Bet, (), (userPassword, amount))

using BetApi = ApiBaseController<"TST", 1, Bet, Bet>;
using UserApi = ApiBaseController<"tst", 2, EmptyRequest, User>;
using QuietApi = ApiBaseController<"tst", 3, EmptyRequest, User>;
using BetPushApi = PushApiBaseController<"TST", 1, Bet>;
using UrgentPushApi = PushApiBaseController<"tst", 9, Bet, true>;

struct Table : ViewBase {
    QStringList heard;
    QList<qint64> frames;

    void note(const QString& what)
    {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        heard << what;
        frames << Clock::Instance().frameCount();
    }
    void onReply(const Bet& bet) { note("reply " + QString::number(bet.amount)); }
    void onPush(const Bet& bet) { note(QString::number(bet.amount)); }
    void onUser(const User& user) { note("user " + user.userId); }
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override
    {
        note(code + QString::number(type) + " " + error.message);
    }
    QString take() { return std::exchange(heard, {}).join(", "); }

    BetApi betApi{this, &Table::onReply};
    UserApi userApi{this, &Table::onUser};
    QuietApi quietApi{this};
    BetPushApi betPush{this, &Table::onPush};
    UrgentPushApi urgentPush{this, &Table::onPush};
};

using LatePushApi = PushApiBaseController<"tst", 8, Bet, true>;

// Listens to a priority command that nobody else listens to.
struct LateTable : Table {
    LatePushApi latePush{this, &LateTable::onPush};
};

using OtherPushApi = PushApiBaseController<"tst", 7, Bet>;

// Listens to a command that nobody else listens to.
struct OtherTable : Table {
    OtherPushApi otherPush{this, &OtherTable::onPush};
};

struct Wire : ClientTest {
    Wire()
    {
        settings["debug"] = true;
        sandbox.game.on<Bet>("tst", 1, [](const sandbox::Call& call, const Bet& bet) { call.reply(bet); });
        openClient();
        connectToSandbox();
        table = Node::create<Table>(show("Item {}"));
    }

    sandbox::Connection& server() { return *sandbox.game.connections().last(); }
    void push(int type, Money amount) { sandbox.game.push("tst", type, Bet{{}, amount}); }

    static QByteArray frame(int flag, const QByteArray& content)
    {
        return MessagePacket{.Code = "tst", .Type = 1, .Content = content}.Pack(
            {"WQ3ZRDUX", bool(flag & 16), bool(flag & 32)});
    }

    Table* table;
};

TEST(Frame, HasItsHeaderAndARepeatingKey)
{
    MessagePacket ping{.Code = "PNG", .senderid = -1, .Content = "{}"};
    EXPECT_EQ(ping.Pack({}).toHex(' '), "00 00 00 00 02 70 6e 67 00 ff ff ff ff 7b 7d");

    MessagePacket zeros{.Code = "txm", .Type = 3, .Content = QByteArray(9, 0)};
    EXPECT_EQ(zeros.Pack({"WQ3ZRDUX", true}).mid(13), "WQ3ZRDUXW");
    EXPECT_TRUE(zeros.ToString().startsWith("[Flag: 16 1TXM3] -[SenderID: 0] - "));
}

TEST_F(Wire, FramesOfEveryFlagArriveSplitAtAnyByte)
{
    for (const int flag : {0, 16, 32, 48}) {
        const QByteArray bytes = frame(flag, sandbox::successJson(R"({"amount":42})"));
        ASSERT_EQ(bytes[0], flag);
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            server().sendBytes(bytes.first(cut));
            frames(0);
            server().sendBytes(bytes.sliced(cut));
            frames(2);
            ASSERT_EQ(table->take(), "42") << "flag " << flag << ", cut at " << cut;
        }
    }
}

TEST_F(Wire, AFrameThatCannotBeReadClosesTheConnection)
{
    const QByteArray notCompressed = frame(0, "not compressed at all").replace(0, 1, "\x20");
    for (const QByteArray& bytes : {QByteArray::fromHex("00ffffffff"), QByteArray::fromHex("0000400001"), notCompressed,
                                    frame(32, QByteArray((16 << 20) + 1, ' '))}) {
        server().sendBytes(bytes);
        frames(1);
        EXPECT_TRUE(NetworkClient::IsDisconnected());

        NetworkClient::StartNetwork();
        frames(1);
        push(1, 5);
        frames(2);
        EXPECT_EQ(table->take(), "5");
    }
}

TEST_F(Wire, ARefusedConnectionIsReportedOnce)
{
    int errors = 0;
    NetworkClient::Instance().OnConnectErrorCallback.add(table, [&] { ++errors; });
    sandbox.game.stop();
    NetworkClient::StartNetwork();
    wait(1);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(NetworkClient::IsDisconnected());
}

TEST_F(Wire, PriorityFramesGoFirstAndAllComeOneFrameAfterTheirStep)
{
    push(1, 1);
    push(9, 91);
    push(1, 2);
    push(9, 92);
    frames(4);
    EXPECT_EQ(table->take(), "91, 92, 1, 2");
    EXPECT_EQ(table->frames, QList<qint64>({2, 2, 3, 3}));
}

// A large frame is read ahead, and handed out a frame after its step to whoever listens by then: one that came in
// between, and one that took the place of a view that went.
TEST_F(Wire, ListenersThatComeOrGoBetweenTheStepAndTheHandOutAreHeard)
{
    const QString large(600, u'x');
    sandbox.game.push("tst", 7, Bet{large, 71});
    sandbox.game.push("tst", 1, Bet{large, 11});
    frames(1); // taken
    auto* other = Node::create<OtherTable>(show("Item {}"));
    table->destroy();
    auto* second = Node::create<Table>(other->parentItem());
    frames(1);
    EXPECT_EQ(other->take(), "71, 11");
    EXPECT_EQ(second->take(), "11");
}

struct Amount {
    Money amount{};
};
BOOST_DESCRIBE_STRUCT(Amount, (), (amount))

// Looks at what it was read from, as the player's record does, which may publish a balance.
struct Noted {
    QString userPassword;
    Money amount{};
    bool isReadOnMainThread = false;
    void afterRead(const QJsonObject&) { isReadOnMainThread = QThread::currentThread() == qApp->thread(); }
};
BOOST_DESCRIBE_STRUCT(Noted, (), (userPassword, amount))

// Listens to "tst" 5 with two records, and to "tst" 6 with one that looks at what it was read from.
struct MixedTable : Table {
    void onAmount(const Amount& push) { note("amount " + QString::number(push.amount)); }
    void onNoted(const Noted& push)
    {
        note(QString::number(push.amount) + (push.isReadOnMainThread ? " on the main thread" : " elsewhere"));
    }

    PushApiBaseController<"tst", 5, Bet> betFivePush{this, &MixedTable::onPush};
    PushApiBaseController<"tst", 5, Amount> amountPush{this, &MixedTable::onAmount};
    PushApiBaseController<"tst", 6, Noted> notedPush{this, &MixedTable::onNoted};
};

// A push, small or large, is mapped as it comes, off the main thread, only where its record does nothing but fill
// itself and all who listen read the same record; each listener hears its own record either way.
TEST_F(Wire, APushIsMappedAheadOnlyWhereThatReadsOneRecordAndNothingElse)
{
    auto* mixed = Node::create<MixedTable>(show("Item {}"));
    QStringList mappedAhead;
    for (const char* command : {"TST1", "TST5", "TST6"})
        IncomeMessageProcessor::Instance().RegisterPush(command, false, mixed,
                                                        [&, command](const ResponseObject& push) {
                                                            if (push.mapped)
                                                                mappedAhead << command;
                                                        });
    const QString large(600, u'x');
    sandbox.game.push("tst", 1, Bet{large, 11});
    sandbox.game.push("tst", 5, Bet{large, 55});
    sandbox.game.push("tst", 6, Bet{large, 66});
    sandbox.game.push("tst", 1, Bet{{}, 12}); // small
    frames(0);
    // One that comes after the large push has arrived, mapped as bets, and reads it as bets and as another record.
    struct LateAmounts : Table {
        void onAmount(const Amount& push) { note("amount " + QString::number(push.amount)); }
        PushApiBaseController<"tst", 1, Amount> amountPush{this, &LateAmounts::onAmount};
    };
    auto* late = Node::create<LateAmounts>(show("Item {}"));
    frames(2);
    EXPECT_EQ(mappedAhead, QStringList({"TST1", "TST1"}));
    EXPECT_EQ(table->take(), "11, 12");
    EXPECT_EQ(mixed->take(), "11, 55, amount 55, 66 on the main thread, 12");
    EXPECT_EQ(late->take(), "11, amount 11, 12, amount 12");
}

using NotedApi = ApiBaseController<"tst", 6, EmptyRequest, Noted>;

template <class Record>
std::shared_ptr<const void> mapAs(const QJsonValue& value)
{
    return std::make_shared<const std::optional<Record>>(json::fromValue<Record>(value));
}

// A reply, small or large, is mapped as it comes, off the main thread, for the listener that gave its reader, and
// handed out mapped only to a listener at the hand-out that reads the same record: one that took its place reading
// another, or giving no reader, maps the text itself. One whose record looks at what it was read from is mapped at the
// hand-out.
TEST_F(Wire, ALargeReplyIsMappedAheadForTheListenerThatReadsItsRecord)
{
    enum Reads { Nothing, Bets, Amounts, Gone };
    IncomeMessageProcessor& income = IncomeMessageProcessor::Instance();
    QStringList heard;
    const auto listen = [&](int sender, Reads reads) {
        if (reads == Gone)
            return income.RemoveListenerSender(sender);
        IncomeMessageProcessor::RecordReader reader;
        if (reads == Bets)
            reader = {&typeid(Bet), &mapAs<Bet>};
        else if (reads == Amounts)
            reader = {&typeid(Amount), &mapAs<Amount>};
        income.RegisterDataListener(
            sender, table,
            [&, sender](const ResponseObject& reply) {
                EXPECT_EQ(QThread::currentThread(), qApp->thread());
                QString how = "at its hand-out";
                if (reply.mapped && *reply.mappedType == typeid(Bet))
                    how = "as bet " +
                          QString::number((*static_cast<const std::optional<Bet>*>(reply.mapped.get()))->amount);
                else if (reply.mapped)
                    how = "as another";
                heard << QString::number(sender) + " " + how;
            },
            reader);
    };
    const struct {
        int sender;
        Reads atArrival;
        Reads atHandOut;
        bool isLarge;
    } cases[] = {
        {90001, Bets, Bets, true},    // read ahead and used
        {90002, Bets, Nothing, true}, // replaced by one that reads the text itself
        {90003, Bets, Amounts, true}, // replaced by one that reads another record
        {90004, Gone, Bets, true},    // came after the frame did
        {90005, Bets, Gone, true},    // removed: nobody hears
        {90006, Amounts, Bets, true}, // mapped for another record, heard by one that reads bets
        {90007, Bets, Bets, false},   // small
        {90008, Bets, Nothing, false}, {90009, Gone, Bets, false},
    };
    const QString large(600, u'x');
    for (const auto& row : cases) {
        listen(row.sender, row.atArrival);
        server().sendFrame("tst", 1, row.sender,
                           sandbox::successJson(json::serialize(Bet{row.isLarge ? large : "", row.sender % 100})));
    }
    frames(0); // arrived, not yet taken
    for (const auto& row : cases) {
        if (row.atHandOut != row.atArrival)
            listen(row.sender, row.atHandOut);
    }
    frames(2);
    EXPECT_EQ(heard, QStringList({"90001 as bet 1", "90002 at its hand-out", "90003 at its hand-out",
                                  "90004 at its hand-out", "90006 at its hand-out", "90007 as bet 7",
                                  "90008 at its hand-out", "90009 at its hand-out"}));

    // Through the controllers: a record that only fills itself, and one that looks at what it read on the main thread.
    table->betApi.sendRequest(large, 11);
    frames(4);
    EXPECT_EQ(table->take(), "reply 11");
    sandbox.game.on<EmptyRequest>("tst", 6, [&](const sandbox::Call& call, const EmptyRequest&) {
        call.reply(Bet{large, 66});
    });
    struct NotedTable : Table {
        void onNoted(const Noted& reply)
        {
            note(QString::number(reply.amount) + (reply.isReadOnMainThread ? " on the main thread" : " elsewhere"));
        }
        NotedApi notedApi{this, &NotedTable::onNoted};
    };
    auto* noted = Node::create<NotedTable>(show("Item {}"));
    noted->notedApi.sendRequest();
    frames(4);
    EXPECT_EQ(noted->take(), "66 on the main thread");
}

// Listeners kept aside, as those of a scene built before it shows, hear nothing and make no command a priority one
// until they are registered; one whose view has gone by then is dropped.
TEST_F(Wire, ListenersKeptAsideHearNothingUntilRegistered)
{
    IncomeMessageProcessor& income = IncomeMessageProcessor::Instance();
    IncomeMessageProcessor::PendingPushes pending;
    income.DeferPushes(&pending);
    auto* late = Node::create<LateTable>(show("Item {}"));
    QPointer gone = Node::create<LateTable>(show("Item {}"));
    income.DeferPushes(nullptr);
    delete gone.data();
    push(1, 1);
    push(8, 81);
    frames(4);
    EXPECT_EQ(table->take(), "1");
    EXPECT_EQ(late->take(), "");

    income.RegisterPushes(std::move(pending));
    table->frames.clear();
    push(1, 2);
    push(8, 82);
    frames(4);
    EXPECT_EQ(late->take(), "82, 2"); // the priority frame overtakes the one before it
    EXPECT_EQ(table->take(), "2");
    EXPECT_LT(late->frames.first(), table->frames.last());
}

TEST_F(Wire, RequestsLeaveOneAStepInOrder)
{
    for (int amount = 0; amount < 10; ++amount)
        table->betApi.sendRequest("", amount);
    frames(5); // the first four frames hold five steps
    EXPECT_EQ(sandbox.game.requestCount("tst", 1), 5);
    wait(1);
    EXPECT_EQ(sandbox.game.requests("tst", 1)[7].Content, R"({"userPassword":"","amount":7})");
    EXPECT_EQ(table->heard.size(), 10);
}

TEST_F(Wire, TheLargestAmountSurvivesARoundTripAndThePasswordStaysOutOfTheLog)
{
    NetworkClient::codec().FlagEncrypt = true;
    table->betApi.sendRequest("hunter2", 9223372036854775807);
    table->betApi.ResendRequest();
    wait(0.2);
    EXPECT_EQ(table->take(), "reply 9223372036854775807, reply 9223372036854775807");
    EXPECT_EQ(sandbox.game.requests("tst", 1)[0].flag, 16);
    EXPECT_TRUE(log().contains("[SEND]") && log().contains("[RECEIVE]"));
    EXPECT_FALSE(log().contains("hunter2"));
}

TEST_F(Wire, RepliesFollowTheViewAndThePlayer)
{
    table->betApi.sendRequest("", 1);
    table->setVisible(false);
    push(1, 7);
    wait(0.2);
    EXPECT_EQ(table->take(), "7") << "hiding drops the reply, not the push";

    table->betApi.sendRequest("", 2);
    wait(0.2);
    EXPECT_EQ(table->take(), "reply 2") << "a request of a hidden view is answered";

    table->betApi.sendRequest("", 3);
    PlayerSession::Instance().end();
    wait(0.2);
    EXPECT_EQ(table->take(), "") << "a logout drops the reply";

    Table* second = Node::create<Table>(table->parentItem());
    table->betApi.sendRequest("", 4);
    table->destroy();
    push(1, 8);
    wait(0.2);
    EXPECT_EQ(second->take(), "8");
}

TEST_F(Wire, EveryBadReplyIsReportedAndABadPushIsSkipped)
{
    const std::pair<QByteArray, QString> cases[] = {
        {sandbox::failureJson(3, "Too poor"), "tst2 Too poor"},
        {R"({"status":false})", "tst2 Unknow Error"},
        {sandbox::successJson(R"({"userId":"1"})"), "tst2 Unknow Error"},
        {sandbox::successJson("[1]"), "tst2 Unknow Error"},
        {"rubbish", "tst2 Unknow Error"},
        {"", "tst2 Unknow Error"},
    };
    for (const auto& [envelope, expected] : cases) {
        sandbox.game.scriptNext("tst", 2, [&](const sandbox::Call& call) { call.replyEnvelope(envelope); });
        table->userApi.sendRequest();
        wait(0.2);
        EXPECT_EQ(table->take(), expected);
    }
    // Nobody waits for the record of a controller without a handler; only a failure is told.
    for (const QByteArray& envelope : {sandbox::successJson("[1]"), sandbox::failureJson(3, "Too poor")}) {
        sandbox.game.scriptNext("tst", 3, [envelope](const sandbox::Call& call) { call.replyEnvelope(envelope); });
        table->quietApi.sendRequest();
    }
    wait(0.3);
    EXPECT_EQ(table->take(), "tst3 Too poor");

    for (const QByteArray& envelope : {QByteArray("rubbish"), QByteArray(), QByteArray("null"), QByteArray("[]")})
        server().sendFrame("tst", 1, 0, envelope);
    sandbox.game.pushJson("tst", 1, R"({"amount":[]})");
    server().sendFrame("tst", 1, 0, sandbox::failureJson(1, "Closed"));
    wait(0.2);
    EXPECT_EQ(table->take(), "TST1 Closed");
}

TEST_F(Wire, TheIgnoreListSilencesCodesBothWaysButCommandsOnlyOnReceipt)
{
    const struct {
        QString code;
        int type;
        bool isSentLogged;
        bool isReceivedLogged;
    } cases[] = {{"txm", 3, true, false}, {"txm", 0, true, true}, {"png", 5, false, false}, {"bct", 6, true, false}};
    int senderId = 7000;
    const auto logs = [&](void (*write)(const MessagePacket&), const QString& code, int type) {
        write({.Code = code, .Type = type, .senderid = ++senderId, .Content = "{}"});
        return log().contains(QString("[SenderID: %1]").arg(senderId));
    };
    for (const auto& [code, type, isSentLogged, isReceivedLogged] : cases) {
        EXPECT_EQ(logs(logSentFrame, code, type), isSentLogged) << code << type;
        EXPECT_EQ(logs(logReceivedFrame, code, type), isReceivedLogged) << code << type;
    }
}

TEST_F(Wire, APingPushIsAnsweredOnce)
{
    const PushPingApi answering(table);
    sandbox.game.push("png", 0, EmptyEntity());
    wait(2);
    EXPECT_EQ(sandbox.game.requestCount("png", 0), 1);
}

} // namespace
