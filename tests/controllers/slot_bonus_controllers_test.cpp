/*
 * Checks how slot bonus moves are sent, how replies are sorted by kind, and where failures are
 * shown. The sandbox echoes a move's kind and content, so a test chooses the reply by what it
 * sends. Whatever reaches the machine, by handler, dialog or the view's own error handling, goes
 * into one list with a prefix for its way, so a single comparison checks both the route and the
 * order.
 */
#include "controllers/api/mni.h"
#include "controllers/api/slo_bonus.h"
#include "support/client_test.h"
#include "ui/view_base.h"

namespace {

struct Machine : ViewBase {
    QStringList heard;

    // Records failures that reach the view itself; the word "view" tells them from those shown by
    // the dialog.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override
    {
        heard << "view " + code + QString::number(type) + " " + error.message;
    }
    // Empties the list as it reads it, so the next expectation covers only what came since.
    QString take() { return std::exchange(heard, {}).join(", "); }

    SLOMiniGamePlayApi play{this, QStringLiteral("S45")};
    SLOMiniGameEnterApi enter{this, QStringLiteral("S45")};
    MiniGamePlayApi wheel{this};
    MiniGameReceiveApi receive{this};
};

struct SlotBonusControllers : ClientTest {
    SlotBonusControllers()
    {
        sandbox.game.on<SLO3_Request>("s45", 3, [this](const sandbox::Call& call, const SLO3_Request& move) {
            moves << json::serialize(move);
            // A move with this content is refused, which lets a test ask for a failure.
            if (move.content == "fail")
                return call.fail(1004, "busy");
            call.reply(SLO3_Response{.content = move.content, .miniGameId = move.miniGameId});
        });
        sandbox.game.on<MNI1_Request>("mni", 1, [this](const sandbox::Call& call, const MNI1_Request& move) {
            // Noted before the refusal, so a test can still check what was sent.
            moves << json::serialize(move);
            call.fail(7, "late");
        });
        sandbox.game.on<MNI2_Request>("mni", 2,
                                      [](const sandbox::Call& call, const MNI2_Request&) { call.fail(8, "gone"); });
        openClient();
        connectToSandbox();
        // Set before machine exists, which works because the callback reads the member only when
        // an error comes.
        BonusErrorDialog::show = [this](const ErrorMessage& error) { machine->heard << "dialog " + error.message; };
        machine = Node::create<Machine>(show("Item {}"));
        machine->play.handlerOpenTreasure.add(machine, [this](const SLOOpenTreasure_Response& pick) {
            machine->heard << "chest " + QString::number(pick.index);
        });
        machine->play.handlerSlotSpin.add(machine, [this](const SLOSlotSpin_Response& spin) {
            machine->heard << "slot " + QString::number(spin.win);
        });
    }
    // The hook is static and holds this fixture's pointer; left set, a later error would call into
    // a fixture that is gone.
    ~SlotBonusControllers() override { BonusErrorDialog::show = nullptr; }

    QStringList moves;
    Machine* machine;
};

} // namespace

TEST_F(SlotBonusControllers, MovesGoOutUnderTheMachinesCodeAndComeBackByKind)
{
    // Kind 0 is a chest and kind 1 a slot spin; kind 3 and an empty kind pass in silence. Content
    // that is not JSON is reported as a format error, even under a known kind.
    const struct {
        QString kind;
        QString content;
        QString heard;
    } cases[] = {
        {"0", R"({"index":3,"win":5})", "chest 3"},
        {"1", R"({"win":70})", "slot 70"},
        {"2", R"({"win":1})", ""}, // no double-up handler is set
        {"3", "{}", ""},
        {"", "{}", ""},
        {"0", "not json", "dialog " + ApiErrorConfig::API_FORMAT_ERROR.message},
    };
    for (const auto& c : cases) {
        machine->play.sendMove(c.kind, 12, c.content);
        wait(0.2);
        EXPECT_EQ(machine->take(), c.heard) << c.kind.toStdString() << " " << c.content.toStdString();
    }
    ASSERT_FALSE(moves.isEmpty());
    // The content travels as a string that holds JSON and not as a nested object, hence the
    // escaped quotes.
    EXPECT_EQ(moves.first(), R"({"miniGameId":"0","roomId":12,"content":"{\"index\":3,\"win\":5}"})");
}

TEST_F(SlotBonusControllers, AFailedMoveShowsTheDialogAfterTheWindowsOwnHandler)
{
    machine->play.handlerError.add(
        machine, [this](const ErrorMessage& error) { machine->heard << "window " + QString::number(error.code); });
    machine->play.sendMove("0", 1, "fail");
    wait(0.2);
    EXPECT_EQ(machine->take(), "window 1004, dialog busy");

    machine->wheel.sendRequest(QStringLiteral("1"), 4);
    wait(0.2);
    EXPECT_EQ(machine->take(), "dialog late");
    // No content was given, so an empty object is expected in its place.
    EXPECT_EQ(moves.last(), R"({"miniGameId":"1","roomId":4,"content":"{}"})");

    machine->receive.sendRequest(QStringLiteral("2"), 4); // collecting keeps the view's own handling
    wait(0.2);
    EXPECT_EQ(machine->take(), "view mni2 gone");
}

TEST(SlotWheelPrize, DescribesItsAmountAndKind)
{
    // Amounts are grouped by dots, so 1500000 reads 1.500.000. Type 9 has no name, and its text
    // ends after the blank.
    const struct {
        int type;
        Money value;
        QString text;
    } cases[] = {
        {SLOVQMMItem::MainCurrency, 1'500'000, "Trúng 1.500.000 Gem"},
        {SLOVQMMItem::SecondCurrency, 2'000, "Trúng 2.000 Xu"},
        {SLOVQMMItem::FreeSpins, 5, "Trúng 5 Lượt quay miễn phí"},
        {SLOVQMMItem::Experience, 30, "Trúng 30 Exp"},
        {9, 0, "Trúng 0 "},
    };
    for (const auto& each : cases) {
        const SLOVQMMItem prize{.type = each.type, .value = each.value};
        EXPECT_EQ(prize.GetDescription("Gem", "Xu"), each.text) << each.type;
    }
}
