/*
 * Drives the dialogs, notices, banners and loading indicator through DialogManager as a player
 * would meet them, by waiting, tapping and reading the visible texts. Callbacks write their names
 * into one list, so that a test can tell which ran, how often and in what order. Much depends on
 * the waits: they decide whether a call comes while an earlier dialog is still opening, showing or
 * hiding. The last test goes through the kinds of dialog in two languages and compares the whole
 * set of texts on the screen.
 */
#include "core/broadcast_manager.h"
#include "support/client_test.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/language_manager.h"
#include "ui/view_base.h"

namespace {

struct Dialogs : ClientTest {
    Dialogs() { openClient(); }
    // Takes the name by value, since the callback runs long after the call that made it.
    OwnedCallback<> noting(const QString& what)
    {
        return {&owner, [this, what] { calls << what; }};
    }

    QObject owner;
    QStringList calls;
};

TEST_F(Dialogs, CallbackRunsOnceAfterTheDialogHasGone)
{
    DialogManager::ShowPopupDialog({DialogType::OK_CANCEL, "Title", "Replaced", noting("replaced")});
    // Takes the place of the dialog before it, whose callback must then never run.
    DialogManager::ShowPopupDialog({DialogType::OK_CANCEL, "Title", "Sure?", noting("ok"), noting("cancel")});
    wait(0.5);
    tap("ok");
    // The tap only starts the hiding; the callback waits until the dialog has gone.
    EXPECT_TRUE(calls.isEmpty());
    // Taps on a dialog that is on its way out must not count, neither the same button again nor
    // the other one.
    tap("ok");
    driver.tap("cancel");
    wait(1);
    EXPECT_EQ(calls, QStringList{"ok"});
    EXPECT_FALSE(sees("Sure?"));
}

TEST_F(Dialogs, OneShownWhileTheLastHidesStays)
{
    DialogManager::announce("First", noting("first"));
    wait(0.5);
    tap("ok");
    // The first dialog is still hiding here. The end of its hiding must run its own callback and
    // not take the second one down.
    DialogManager::announce("Second", noting("second"));
    wait(1);
    EXPECT_TRUE(sees("Second"));
    // Hiding from code is no answer, so "second" is not noted.
    DialogManager::HideDialog();
    wait(1);
    EXPECT_EQ(calls, QStringList{"first"});
}

TEST_F(Dialogs, CheckBoxReachesTheCallback)
{
    // Starts false, so the check fails both if the callback does not run and if it is given the
    // wrong state.
    bool ticked = false;
    DialogManager::ShowPopupDialogWithCheckbox({"Invitation", "Join?", {&owner, [&](bool on) { ticked = on; }}});
    wait(0.5);
    tap("dontShowAgain");
    tap("ok");
    wait(0.5);
    EXPECT_TRUE(ticked);
}

TEST_F(Dialogs, IndicatorHidesItselfUnlessEndless)
{
    DialogManager::ShowLoading(true);
    wait(6);
    // Showing it anew starts the ten seconds afresh: 9.9 later, 15.9 after the first call, it is
    // still there, and 0.1 after that it is gone.
    DialogManager::ShowLoading(true);
    wait(9.9);
    EXPECT_TRUE(DialogManager::isLoading());
    wait(0.1);
    EXPECT_FALSE(DialogManager::isLoading());

    DialogManager::ShowLoading(true);
    DialogManager::ShowScreenCover(true);
    // The endless one must also put an end to the countdown that the call two lines up began.
    DialogManager::ShowLoading(true, true);
    wait(30);
    EXPECT_TRUE(DialogManager::isLoading());
}

TEST_F(Dialogs, NotificationDropsOthersWhileUnderWayAndBannersOverlap)
{
    DialogManager::ShowNotification("First");
    // The first notice is still under way at 2.3 seconds, so the next is dropped, not queued; at
    // 2.4 it is over and the third is taken.
    wait(2.3);
    DialogManager::ShowNotification("Lost");
    wait(0.1);
    DialogManager::ShowNotification("Third");
    DialogManager::ShowReceiveMoney("+1");
    wait(0.5);
    // Money banners do not wait for each other: the first is half a second old and stays while the
    // second shows.
    DialogManager::ShowReceiveMoney("+2");
    wait(0.5);
    EXPECT_TRUE(sees("Third") && sees("+1") && sees("+2"));
    // By now the notice is 3 seconds old and the last banner 2.5, and both must have cleared away.
    wait(2);
    EXPECT_TRUE(driver.texts().isEmpty());
}

// A short amount is put together in the counting label; a long message, or one of several lines, is wrapped in the
// label that lays it out, and the plate hugs whichever shows, the other hidden.
TEST_F(Dialogs, AReceivedMoneyBannerShowsEachMessageInOneLabel)
{
    auto* received = show<PopUpReceiveMoney>("PopUpReceiveMoneyLayout {}");
    const QString shortAmount = "+48.000 Gold";
    const QString longMessage = QString("You received a gift of 48.000 Gold from a friend ").repeated(2);
    // Gives the texts of both labels side by side, so one look shows that the message is in the
    // right label and not in the other as well.
    const auto showing = [&](const QString& message) {
        received->ShowReceiveMoney(message, 1);
        wait(0.5);
        return QStringList{textsOf("lbAmount").join(u'|'), textsOf("lbContent").join(u'|')};
    };
    EXPECT_EQ(showing(shortAmount), (QStringList{shortAmount, ""}));
    const double shortWidth = received->width();
    EXPECT_EQ(showing(longMessage), (QStringList{"", longMessage}));
    // Measured against the one-line label, as the height of a line depends on the font.
    EXPECT_GT(received->height(), 1.5 * findItem<QQuickItem>(received, "lbAmount")->height() + 24) << "wraps";
    EXPECT_EQ(showing("+1\n+2"), (QStringList{"", "+1\n+2"}));
    EXPECT_EQ(showing(shortAmount), (QStringList{shortAmount, ""}));
    // The plate must shrink back after the long message and keep nothing of its size.
    EXPECT_EQ(received->width(), shortWidth);
}

TEST_F(Dialogs, NotEnoughMoneyOffersTheCashInPage)
{
    BroadcastManager<CashInRequest>::BroadcastRegister(&owner, [&](CashInRequest) { calls << "cash in"; });
    auto* view = show<ViewBase>("ViewBase {}");
    // Switched on so that the error has something to take off: an indicator left running would lie
    // over the dialog.
    DialogManager::ShowLoading(true);
    view->handleErrorMessage("txm", 3, {1, "Closed"});
    wait(0.5);
    EXPECT_FALSE(DialogManager::isLoading() || isShown("cancel"));

    // Code 3 gets the offer with two buttons, where code 1 above gave a dialog without a cancel
    // button.
    view->handleErrorMessage("txm", 3, {3, "Too poor"});
    wait(0.5);
    // Both captions in one comparison, "Top up" and "Later" run together.
    EXPECT_EQ(textOf("ok") + textOf("cancel"), "Top upLater");
    tap("ok");
    wait(0.5);
    EXPECT_EQ(calls, QStringList{"cash in"});
}

// What a language's dialogs are made of, besides the message.
struct DialogWords {
    const char* code;
    QString message;
    QString title;
    QString ok;
    QString cancel;
    QString dontShowAgain;
    QString wait;
};

TEST_F(Dialogs, EveryKindInBothLanguages)
{
    const DialogWords languages[] = {
        {"ca", "សមតុល្យរបស់អ្នកមិនគ្រប់គ្រាន់ទេ។ LuckyFox 12.000", "សេចក្តីជូនដំណឹង", "យល់ព្រម", "បោះបង់", "កុំបង្ហាញម្តងទៀត", "សូមរង់ចាំ…"},
        {"en", "Không đủ Gem: LuckyFox needs 12.000 more.", "Notice", "OK", "Cancel", "Don't show this again",
         "Please wait…"},
    };
    for (const DialogWords& words : languages) {
        // Set before the client opens, as the language is settled at the start.
        language = words.code;
        openClient();
        show("Backdrop {}");
        const QString& message = words.message;
        // Every visible text, by the name of its label.
        const auto look = [&](const QString& name, QStringList expected) {
            wait(0.6);
            QStringList drawn;
            for (const auto& [label, text] : driver.texts())
                drawn.append(label + ": " + text);
            // Sorted on both sides, because the order of drawing does not matter. Repeated texts
            // still count: three strips with the same message need three entries.
            drawn.sort();
            expected.sort();
            EXPECT_EQ(drawn, expected) << name.toStdString() << " in " << words.code;
            shot("dialog_" + name + "_" + words.code);
        };
        const QString title = "dialogTitle: " + words.title;
        const QString content = "dialogContent: " + message;

        DialogManager::ShowNotification(message);
        DialogManager::ShowToastNoHu(message);
        DialogManager::ShowToast(message, {600, -300});
        DialogManager::ShowTooltip("Round Id: 204117", 1);
        DialogManager::ShowReceiveMoney("+1.250.000");
        auto* received = show<PopUpReceiveMoney>("PopUpReceiveMoneyLayout { x: 80; y: 500 }");
        received->ShowReceiveMoney("+48.000", 1.5);
        look("strips", {"lbContent: " + message, "lbContent: " + message, "lbContent: " + message,
                        "lbContent: Round Id: 204117", "textContent: +1.250.000", "lbAmount: +48.000"});
        // The strips have to be gone first, for the next look allows no text but that of the
        // indicator.
        wait(3);
        DialogManager::ShowLoading(true);
        look("loading", {"loadingText: " + words.wait});
        DialogManager::ShowLoading(false);
        // This dialog is made from its layout and shown directly, without DialogManager.
        show<GlobalDialog>("GlobalDialogLayout {}")->ShowDialog(message);
        look("demo", {title, content, "ok: " + words.ok});
        tap("ok");
        DialogManager::ShowPopupDialogYeuCauNap(message, {}, {});
        // These two captions are the same in both languages.
        look("top_up", {title, content, "ok: Reload now", "cancel: Special Offer"});
        tap("cancel");
        const QString longMessage = (message + " ").repeated(30);
        DialogManager::announce(longMessage);
        look("long", {title, "dialogContent: " + longMessage, "ok: " + words.ok});
        // The long dialog is still open and is replaced; the look below would find its text if it
        // stayed.
        DialogManager::ShowPopupDialogWithCheckbox({LanguageManager::LoadKey("ANNOUNCEMENT"), message});
        wait(0.5);
        tap("dontShowAgain");
        look("check_box",
             {title, content, "dontShowAgain: " + words.dontShowAgain, "cancel: " + words.cancel, "ok: " + words.ok});
    }
}

} // namespace
