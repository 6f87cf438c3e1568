/*
 * Drives the account screens by taps and typing against a sandbox, then compares what the screen
 * shows with the requests the sandbox received. The fixture adds helpers to the shared journey:
 * they read fields, ask the sandbox for the captcha's answer, fill in the registration form and
 * gather the visible avatars. A test puts its settings, stored secrets or account data in place
 * first, then starts the client, opens a screen and acts on it. Requests are looked up by a
 * service name and a number, so a count of 0 shows that a form stopped by itself. Registration
 * runs once for each of the two lobbies, the other fixture tests once.
 */
#include "config/client_configs.h"
#include "config/server_configs.h"
#include "engine/stage.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "platform/settings_store.h"
#include "sandbox/services/captcha_service.h"
#include "sandbox/services/sms_service.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/pictures/avatar.h"
#include "views/common/player/user_avatar.h"
#include "views/lobby/account/account_screens.h"
#include "views/lobby/account/change_user_avatar.h"
#include "views/lobby/account/change_user_info_view.h"

#include <QQuickWindow>

namespace {

class Account : public Journey {
protected:
    // The cast is unchecked, so the name must belong to a Control.
    QString fieldText(const QString& name) { return static_cast<Control*>(driver.find(name))->text(); }
    // The answer belongs to the captcha issued last. Another fetch may change it, so read it after
    // the captcha on show has arrived and before a step that could replace it.
    QString answer() { return sandbox.service<sandbox::CaptchaService>().latestAnswer(); }
    // Counts captchas fetched over the web, as the tile lobby does. The tabbed form gets its
    // captchas as "lgi" 6 on the game connection, so its tests count those requests instead.
    int captchaFetches() { return int(sandbox.web.requests("captcha").size()); }
    void fillRegistration(const QString& userName, const QString& password, const QString& retyped)
    {
        type("registerUserName", userName);
        type("registerPassword", password);
        type("registerRePassword", retyped);
    }
    // Every picture of the player, wherever the screens put one.
    static void collectAvatars(QQuickItem* item, QStringList& addresses)
    {
        // A hidden item ends the walk for its whole subtree, so pictures on covered or closed
        // pages that are merely hidden do not count.
        if (!item->isVisible())
            return;
        if (auto* widget = qobject_cast<UserAvatar*>(item)) {
            // An address is added only from a direct Avatar child of a UserAvatar. The recursion
            // below passes over the same children again but adds nothing for the Avatar itself, so
            // no picture is listed twice.
            for (QQuickItem* child : widget->childItems()) {
                if (auto* avatar = qobject_cast<Avatar*>(child))
                    addresses.append(avatar->address());
            }
        }
        for (QQuickItem* child : item->childItems())
            collectAvatars(child, addresses);
    }
    QStringList shownAvatars()
    {
        QStringList addresses;
        collectAvatars(Stage::Instance().window().contentItem(), addresses);
        return addresses;
    }
    // Goes through the hub's screen names, as other screens would, not through the profile popup.
    // Any tab other than PasswordTab opens the phone page.
    void openSecurity(ChangeUserInfoView::Tab tab)
    {
        Screens::open(tab == ChangeUserInfoView::PasswordTab ? ScreenName::changePassword : ScreenName::changePhone);
        wait(1);
    }
};

// The parameter is the lobby's name. It enters the settings in the constructor, before the test
// body starts the client.
class Registration : public Account, public testing::WithParamInterface<const char*> {
protected:
    Registration() { settings["lobby"] = GetParam(); }
};

// From a visitor's lobby to a player's: a wrong captcha, the right one, the login, the display name.
TEST_P(Registration, ANewPlayerAnswersTheCaptchaLogsInAndPicksAName)
{
    const bool isTabbed = settings["lobby"].toString() == "tabbed";
    startConnected();
    // Emptied after connecting, so that the money_k check further down proves that the login
    // filled the configuration again.
    serverConfigs().ActiveConfig = {};
    if (isTabbed) {
        tapAndRest("openLogin");
        tapAndRest("showRegisterForm");
    } else {
        tapAndRest("openRegister");
    }
    ASSERT_TRUE(waitFor("captchaRefresh"));
    shot(QString("register_%1").arg(GetParam()));

    // The capitals are deliberate: the requests checked below must carry the name and the password
    // in lower case.
    fillRegistration("NewOwl77", "Secret99", "Secret99");
    type("captchaAnswer", "QQQQ");
    tapAndRest("register");
    if (isTabbed) {
        // A text captcha is checked before anything is sent, and replaced.
        EXPECT_TRUE(sees("Captcha not be the same!"));
        EXPECT_EQ(sandbox.game.requestCount("lgi", 2), 0);
        // Two captchas: the one that came with the form and the one that replaced it after the
        // wrong answer.
        EXPECT_EQ(sandbox.game.requestCount("lgi", 6), 2);
        EXPECT_EQ(fieldText("captchaAnswer"), "");
        type("captchaAnswer", " " + textOf("captchaText") + " ");
    } else {
        // Here the verdict is the captcha service's own message, shown in a dialog that has to be
        // closed before the form can be used again.
        EXPECT_TRUE(sees(sandbox::CaptchaService::wrongAnswer));
        tapAndRest("ok");
        EXPECT_EQ(captchaFetches(), 2);
        // Unlike the tabbed form, this one gets a new captcha but leaves the old answer in the
        // field.
        EXPECT_EQ(textOf("captchaAnswer"), "QQQQ");
        // Spaces around the answer and the wrong case must both be forgiven here; the tabbed
        // branch tries the spaces alone.
        type("captchaAnswer", " " + answer().toLower() + " ");
    }
    // Taken before the tap, so that a captcha fetched during registration could not change the
    // value that the request is compared with.
    const QString answered = answer();
    tapAndRest("register");
    const QByteArray sent = sandbox.game.lastRequest("lgi", 2);
    EXPECT_TRUE(sent.startsWith(R"({"userName":"newowl77","displayName":"","userPassword":"secret99")"))
        << sent.toStdString();
    EXPECT_TRUE(sent.contains(QString(R"("captcha":"%1")").arg(answered.toLower()).toUtf8())) << sent.toStdString();
    // The player does not log in by hand: a successful registration is followed by a login with
    // the same lowered name and password.
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 0), R"({"userName":"newowl77","userPassword":"secret99"})");
    EXPECT_TRUE(serverConfigs().ActiveConfig.money_k);
    EXPECT_FALSE(SessionStore::load().isEmpty());
    // The tile lobby remembers the name and the password after registering, the tabbed one leaves
    // both empty. The name lies in the settings, the password in the secrets store.
    EXPECT_EQ(SettingsStore::Instance().text("username"), isTabbed ? "" : "newowl77");
    EXPECT_EQ(services.secrets->read("password"), isTabbed ? "" : "secret99");
    if (!isTabbed)
        tapAndRest("ok");

    ASSERT_TRUE(waitFor("saveDisplayName"));
    shot(QString("register_name_%1").arg(GetParam()));
    // Enter, pressed twice, sends the name once: the second press meets the loading cover.
    type("displayName", "owlnight7\n\n");
    wait(1);
    // The name may travel as either of two requests, so their counts are added: one in total,
    // whichever was used.
    EXPECT_EQ(sandbox.game.requestCount("lgi", 16) + sandbox.game.requestCount("inf", 2), 1);
    if (!isTabbed)
        tapAndRest("ok");
    EXPECT_EQ(sandbox.accounts.byUserName("newowl77")->user.displayName, "owlnight7");
    EXPECT_EQ(textOf("displayName"), "owlnight7");
    EXPECT_FALSE(isShown("register"));
    EXPECT_TRUE(isShown("money"));
    shot(QString("register_lobby_%1").arg(GetParam()));
}

// The empty first argument leaves the suite without an instantiation prefix. Another instantiation
// of Registration would need a name of its own.
INSTANTIATE_TEST_SUITE_P(, Registration, testing::Values("tile", "tabbed"));

// Each row passes the rules before the one it names, so the message also proves the order of the
// checks. "owl77" has 5 characters and an empty retyped password, yet it is the length that is
// reported.
TEST_F(Account, EachFormStopsAtItsFirstFailingRule)
{
    startLoggedIn();
    Screens::open(ScreenName::registration);
    wait(1);
    struct Case {
        QString userName, password, retyped, message;
    };
    // The retyped "secreT" differs from "secret" in case alone and is refused: the two are
    // compared as typed, although the password is sent in lower case.
    const Case registrations[] = {
        {"", "", "", "Account cannot be empty"},
        {"owl 77", "", "", "Account must contain letters and numbers"},
        {"owl77", "secret", "", "Account must from 6 to 12 characters"},
        {"owlnight77", "", "", "Password cannot be empty"},
        {"owlnight77", "secret", "secreT", "Password and Retype password must be equal"},
        {"owlnight77", "owlnight77", "owlnight77", "Account and password must not be equal"},
    };
    for (const Case& each : registrations) {
        fillRegistration(each.userName, each.password, each.retyped);
        // The captcha is answered correctly in each row, so it cannot be the reason for a refusal.
        type("captchaAnswer", answer());
        tapAndRest("register");
        EXPECT_TRUE(sees(each.message)) << each.message.toStdString();
        // Nothing is tapped away in this loop. The pause keeps one row's message apart from the
        // next row's.
        wait(2);
    }
    EXPECT_EQ(sandbox.game.requestCount("lgi", 2), 0);
    tapAndRest("close");

    openSecurity(ChangeUserInfoView::PasswordTab);
    // Reuses Case with other meanings: userName holds the current password, password the new one
    // and retyped its repetition. "new" has 3 characters, below the minimum of 6.
    const Case passwords[] = {
        {"", "", "", "Current password cannot be empty"},
        {"secret01", "new", "new", "New password must from 6 to 32 characters"},
        {"secret01", "newpass1", "", "Retyped password cannot be empty"},
        {"secret01", "newpass1", "newpass2", "New password and Retyped password must be equal"},
    };
    for (const Case& each : passwords) {
        type("securityOldPassword", each.userName);
        type("securityNewPassword", each.password);
        type("securityRetypePassword", each.retyped);
        tapAndRest("securitySavePassword");
        EXPECT_TRUE(sees(each.message)) << each.message.toStdString();
        tapAndRest("ok");
    }
    tapAndRest("securityPhoneTab");
    type("securityPhoneNumber", "09x1");
    tapAndRest("securitySavePhone");
    EXPECT_TRUE(sees("Phone number only from 0 to 9"));
    tapAndRest("ok");
    // One check for both tabs: neither a change of password ("inf" 2) nor a change of phone ("inf"
    // 6) went out.
    EXPECT_EQ(sandbox.game.requestCount("inf", 2), 0);
    EXPECT_EQ(sandbox.game.requestCount("inf", 6), 0);
    tapAndRest("close");

    // The argument is the password the player already has. The form does not ask for it but sends
    // it as the current one, so it must be passed when the screen is opened.
    Screens::open(newPasswordScreen, QString("given01"));
    wait(1);
    type("newPassNew", "newpass1");
    type("newPassRetype", "newpass2");
    tapAndRest("newPassSave");
    EXPECT_TRUE(sees("Mật khẩu and Nhập lại mật khẩu must be equal"));
    EXPECT_EQ(sandbox.game.requestCount("inf", 2), 0);
    // A rule that fails must not leave the loading cover behind, since no reply would come to lift
    // it.
    EXPECT_FALSE(DialogManager::isLoading());
}

// Unlike the tile form, this one compares the captcha on the client, and a failed attempt of
// whatever kind costs the captcha on show.
TEST_F(Account, TheTabbedFormChecksEverythingBeforeItSends)
{
    settings["lobby"] = "tabbed";
    startConnected();
    tapAndRest("openLogin");
    tapAndRest("showRegisterForm");
    struct Case {
        QString userName, password, retyped, answer, message;
    };
    // In the answer column "?" stands for the text on show and "?lower" for the same text in lower
    // case. The last row fails because this comparison minds the case. The row of two spaces shows
    // that a blank answer counts as empty.
    const Case cases[] = {
        {"", "", "", "", "Tên đăng nhập cannot be empty"},
        {"owlnight77", "secret99", "secret98", "", "Mật khẩu and Mật khẩu nhập lại must be equal"},
        {"owlnight77", "secret99", "secret99", "  ", "Captcha cannot be empty"},
        {"owlnight77", "owlnight77", "owlnight77", "?", "The user name and the password must differ."},
        {"owlnight77", "secret99", "secret99", "?lower", "Captcha not be the same!"},
    };
    // Counting starts from whatever was fetched so far, so the test does not depend on how many
    // captchas opening the form takes.
    int captchas = sandbox.game.requestCount("lgi", 6);
    for (const Case& each : cases) {
        fillRegistration(each.userName, each.password, each.retyped);
        // Read anew for each row, because the failure before it replaced the captcha.
        const QString shown = textOf("captchaText");
        type("captchaAnswer", each.answer == "?" ? shown : each.answer == "?lower" ? shown.toLower() : each.answer);
        tapAndRest("register");
        EXPECT_TRUE(sees(each.message)) << each.message.toStdString();
        // The expected count grows by one with each row, so after the five rows it stands at the
        // starting number plus 5.
        EXPECT_EQ(sandbox.game.requestCount("lgi", 6), ++captchas);
        wait(2);
    }
    EXPECT_EQ(sandbox.game.requestCount("lgi", 2), 0);

    // The server refuses a name that is taken; the form keeps it, with a captcha that can still be answered.
    fillRegistration("player01", "secret99", "secret99");
    type("captchaAnswer", textOf("captchaText"));
    tapAndRest("register");
    EXPECT_TRUE(sees("This user name is taken"));
    tapAndRest("ok");
    EXPECT_EQ(fieldText("registerUserName"), "player01");
    // A refusal by the server uses up the captcha just as a failed check does, hence one more
    // fetch than after the loop.
    EXPECT_EQ(sandbox.game.requestCount("lgi", 6), captchas + 1);
    EXPECT_FALSE(loggedInUser());
}

TEST_F(Account, TheRegistrationPageCallsTheHotlineAndOpensTheGroup)
{
    startConnected();
    tapAndRest("openRegister");
    // The number is changed while the page is open, so it has to be read at the tap. "0
    // 23.555.0100" loses its space, its dots and its leading 0 and gets the prefix +855, giving
    // +855235550100. An empty number leaves the bare prefix.
    for (const QString hotline : {"0 23.555.0100", ""}) {
        clientConfigs().Hotline = hotline;
        tapAndRest("registerHotline");
    }
    tapAndRest("registerFanpage");
    // Looks at the last three addresses alone, so anything opened earlier does not matter.
    EXPECT_EQ(device->openedUrls.mid(device->openedUrls.size() - 3),
              (QStringList{"tel:+855235550100", "tel:+855", serverConfigs().WebConfig->fbGroup}));
}

TEST_F(Account, ThePopupLeadsToOtherScreensOnlyWhenThereAreAny)
{
    // The hook takes effect when the client starts, which is why the test starts it again after
    // giving it a second version. Without the two screens their buttons must be hidden.
    registerExtras = [] {
        for (const QString name : {ScreenName::otp, ScreenName::vip})
            Screens::remove(name);
    };
    startLoggedIn();
    tapAndRest("openProfile");
    EXPECT_FALSE(isShown("personalVip"));
    tapAndRest("securityTab");
    EXPECT_FALSE(isShown("securityOtp"));
    tapAndRest("close");

    QStringList opened;
    registerExtras = [&opened] {
        // The name is captured by value, since the loop variable is gone by the time the screen is
        // opened. The list is captured by reference, to record the order of the openings.
        for (const QString name : {ScreenName::otp, ScreenName::vip})
            Screens::add(name, [&opened, name](const std::any&) { opened.append(name); });
    };
    startLoggedIn();
    tapAndRest("openProfile");
    tapAndRest("personalVip");
    // Opening the VIP screen closes the popup, so the security page has to be opened again for the
    // second button.
    EXPECT_FALSE(isShown("personalTab"));
    Screens::open(ScreenName::changePhone);
    wait(1);
    EXPECT_TRUE(isShown("securityPhoneNumber"));
    tapAndRest("securityOtp");
    EXPECT_EQ(opened, (QStringList{ScreenName::vip, ScreenName::otp}));
}

TEST_F(Account, ANewPasswordIsRememberedAndLogsIn)
{
    // Stands for a player whose login was remembered earlier, so the check on the secret below
    // shows the old password being replaced.
    services.secrets->write("password", sandbox::Accounts::readyPassword);
    SettingsStore::Instance().setText("username", sandbox::Accounts::readyUserName);
    startLoggedIn();
    openSecurity(ChangeUserInfoView::PasswordTab);
    shot("security_password");
    // The stored password is "secret01". Typing it with a capital works because the form lowers it
    // before sending.
    type("securityOldPassword", "Secret01");
    type("securityNewPassword", "NewPass77");
    type("securityRetypePassword", "NewPass77");
    tapAndRest("securitySavePassword");
    // Changes to the profile share one request. What the player did not touch goes as null, so a
    // new field in that request changes this text and the one in the avatar test.
    EXPECT_EQ(sandbox.game.lastRequest("inf", 2),
              R"({"password":"secret01","newPassword":"newpass77","phone":null,)"
              R"("email":null,"avatar":null,"displayName":null,"bankId":null,)"
              R"("bankAccount":null,"bankAccountName":null,"bankBranchName":null})");
    EXPECT_FALSE(DialogManager::isLoading());
    tapAndRest("ok");
    EXPECT_EQ(fieldText("securityNewPassword"), "");
    EXPECT_EQ(services.secrets->read("password"), "newpass77");
    tapAndRest("close");

    tapAndRest("logout");
    // The remembered password is forgotten at a logout; the player types the new one with a capital.
    tapAndRest("openLogin");
    type("userName", "player01");
    type("password", "NewPass77");
    tapAndRest("login");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 0), R"({"userName":"player01","userPassword":"newpass77"})");
    EXPECT_TRUE(isShown("logout"));
}

TEST_F(Account, ANewAvatarShowsEverywhere)
{
    // Set on the server's account before the login, which brings it to the client. The picker
    // counts from 0, so avatar_07 is choice 6 and choice 11 further down is avatar_12.
    account().user.avatar = "avatar_07";
    startLoggedIn();
    tapAndRest("openProfile");
    shot("profile");
    tapAndRest("changeAvatar");
    EXPECT_TRUE(static_cast<Toggle*>(driver.find("avatarChoice6"))->isOn());
    // The faces are drawn only now, when the picker is first shown.
    for (int i = 0; i < ChangeUserAvatar::avatarCount; ++i)
        EXPECT_EQ(static_cast<Avatar*>(driver.find("avatarFace" + QString::number(i)))->address(),
                  ChangeUserAvatar::nameOf(i));
    shot("profile_avatars");
    tapAndRest("avatarChoice11");
    tapAndRest("acceptAvatar");
    EXPECT_EQ(sandbox.game.lastRequest("inf", 2),
              R"({"password":null,"newPassword":null,"phone":null,"email":null,)"
              R"("avatar":"avatar_12","displayName":null,"bankId":null,)"
              R"("bankAccount":null,"bankAccountName":null,"bankBranchName":null})");
    tapAndRest("ok");
    EXPECT_TRUE(isShown("changeAvatar"));
    const QStringList avatars = shownAvatars();
    // At least two pictures must be visible, otherwise the comparison below would also hold for an
    // empty list.
    EXPECT_GE(avatars.size(), 2);
    EXPECT_EQ(avatars.count("avatar_12"), avatars.size()) << avatars.join(",").toStdString();
}

// indexOf must give a usable index for any stored name. Numbers 1 to 12 become 0 to 11; an empty
// name, a web address, a negative number, 0, 13 or text falls back to 0, the first picture.
TEST(AvatarNames, ReadAndWrittenWithTwoDigits)
{
    const std::pair<QString, int> names[] = {{"avatar_07", 6}, {"avatar_12", 11},      {"avatar_01", 0},
                                             {"", 0},          {"avatar_13", 0},       {"avatar_00", 0},
                                             {"avatar_x", 0},  {"https://a/b.png", 0}, {"avatar_-3", 0}};
    for (const auto& [name, index] : names)
        EXPECT_EQ(ChangeUserAvatar::indexOf(name), index) << name.toStdString();
    EXPECT_EQ(ChangeUserAvatar::nameOf(0), "avatar_01");
    EXPECT_EQ(ChangeUserAvatar::nameOf(11), "avatar_12");
}

// avatar_99 falls back to the first choice. The help text shows the last three digits of a phone,
// and one with just two digits is shown whole.
TEST_F(Account, AnUnknownAvatarAndAShortPhoneDoNoHarm)
{
    account().user.avatar = "avatar_99";
    account().user.phone = "12";
    startLoggedIn();
    tapAndRest("openProfile");
    tapAndRest("changeAvatar");
    EXPECT_TRUE(static_cast<Toggle*>(driver.find("avatarChoice0"))->isOn());
    tapAndRest("avatarBack");
    openSecurity(ChangeUserInfoView::PhoneTab);
    EXPECT_EQ(textOf("securityPhoneHelpText"), "Codes go to your phone ending in 12.");
}

TEST_F(Account, APhoneIsSetWithACodeAndACaptcha)
{
    // The ready account has no phone yet, so there is no help text and the form needs a number
    // before it can ask for a code.
    startLoggedIn();
    openSecurity(ChangeUserInfoView::PhoneTab);
    EXPECT_FALSE(isShown("securityPhoneHelpText"));
    tapAndRest("securityGetCode");
    EXPECT_TRUE(sees("Please enter your phone number."));
    EXPECT_EQ(sandbox.game.requestCount("sms", 0), 0);
    tapAndRest("ok");

    // Canada and the United States share a prefix: typed, it names the first; picked, the last.
    const QString prompt = textOf("countryName");
    type("countryCode", "1");
    EXPECT_EQ(textOf("countryName"), "Canada");
    type("countryCode", "999");
    EXPECT_EQ(textOf("countryName"), prompt) << "in the player's language";
    tapAndRest("country");
    tapAndRest("country_US");
    EXPECT_EQ(textOf("countryName"), "United States");
    EXPECT_EQ(fieldText("countryCode"), "1");

    type("countryCode", "855");
    type("securityPhoneNumber", "012345789");
    tapAndRest("securityGetCode");
    // The number goes as typed, with its leading 0, and the country code goes beside it, not
    // joined to it.
    EXPECT_EQ(sandbox.game.lastRequest("sms", 0), R"({"userId":"1001","phone":"012345789","mobileCountryCode":"855"})");
    tapAndRest("ok");
    // The code exists from the moment the request above has been served, so it cannot be read any
    // earlier.
    type("securityCode", sandbox.service<sandbox::SmsService>().codeFor(account()));
    type("captchaAnswer", answer());
    shot("security_phone");
    tapAndRest("securitySavePhone");
    EXPECT_TRUE(sandbox.game.lastRequest("inf", 6).startsWith(R"({"userId":"1001","phone":"012345789","otp":)"));
    tapAndRest("ok");
    EXPECT_EQ(textOf("securityPhoneHelpText"), "Codes go to your phone ending in 789.");
    // The client's own copy of the user must change too, as the next request depends on whether
    // the player has a phone.
    EXPECT_EQ(loggedInUser()->phone, "012345789");

    // With a phone, the code goes there whatever the field says.
    type("securityPhoneNumber", "0999");
    tapAndRest("securityGetCode");
    EXPECT_EQ(sandbox.game.lastRequest("sms", 0), R"({"userId":"1001"})");
}

// Down, slow, or not a captcha: the form says so, keeps working, and sends nothing without one.
TEST_F(Account, ACaptchaServiceThatFailsLeavesAWorkingForm)
{
    // Debug is on for the whole test, because the last checks look for the captcha's picture and
    // result in the log.
    settings["debug"] = true;
    startConnected();
    const auto down = [](const sandbox::WebCall& call) { call.reply("busy", 503); };
    const auto rubbish = [](const sandbox::WebCall& call) {
        call.reply(R"({"token":"1","data":"bm90IGEgcGljdHVyZQ=="})");
    };
    // Returns without replying, so the request stays open until the form gives up on it.
    const auto slow = [](const sandbox::WebCall&) {};
    const std::pair<const char*, sandbox::WebServer::Handler> failures[] = {
        {"down", down}, {"rubbish", rubbish}, {"slow", slow}};
    // scriptNext governs a single request, here the fetch made by opening the page. The form
    // therefore starts without a captcha.
    sandbox.web.scriptNext("captcha", down);
    tapAndRest("openRegister");
    fillRegistration("owlnight77", "secret99", "secret99");
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        sandbox.web.scriptNext("captcha", failure);
        tapAndRest("captchaRefresh");
        // Has to outlast the form's patience with the request that gets no reply. A longer time
        // limit in the client needs a longer wait here and at the end of the loop.
        wait(16);
        EXPECT_TRUE(sees("No captcha. Tap 🔄"));
        type("captchaAnswer", "ABCD");
        // The failure is scripted a second time because the refresh used up the first one, and
        // registering without a captcha fetches again.
        sandbox.web.scriptNext("captcha", failure);
        const int fetches = captchaFetches();
        tapAndRest("register");
        EXPECT_TRUE(sees("The captcha is on its way."));
        // With no captcha on hand, the tap on register turns into one fetch and no registration.
        EXPECT_EQ(captchaFetches(), fetches + 1);
        EXPECT_EQ(sandbox.game.requestCount("lgi", 2), 0);
        wait(16);
    }
    shot("register_no_captcha");
    // Nothing is scripted for this fetch, so the service answers normally and the form recovers.
    tapAndRest("captchaRefresh");
    EXPECT_FALSE(sees("No captcha. Tap 🔄"));

    // A failed renewal keeps the captcha on show, which can still be answered.
    sandbox.web.scriptNext("captcha", down);
    tapAndRest("captchaRefresh");
    EXPECT_TRUE(sees("No new captcha came."));
    EXPECT_TRUE(isShown("captchaPicture"));
    // The failed renewal issued no captcha, so the latest answer still fits the picture on show.
    type("captchaAnswer", answer());
    tapAndRest("register");
    EXPECT_EQ(sandbox.game.requestCount("lgi", 2), 1);
    EXPECT_FALSE(log().contains("iVBOR")) << "the picture, and with it the answer, was logged";
    EXPECT_FALSE(log().contains("Captcha Result: {"));
}

TEST_F(Account, TheNewPasswordFormSendsWhatItChecked)
{
    startLoggedIn();
    // The argument is the ready account's real password, so the server accepts the change. The
    // request must hold the new one in lower case, as the forms above do.
    Screens::open(newPasswordScreen, QString("secret01"));
    wait(1);
    type("newPassNew", "Better77");
    type("newPassRetype", "Better77");
    tapAndRest("newPassSave");
    EXPECT_TRUE(sandbox.game.lastRequest("inf", 2).startsWith(R"({"password":"secret01","newPassword":"better77")"));
    EXPECT_FALSE(DialogManager::isLoading());
    tapAndRest("ok");
    EXPECT_FALSE(isShown("newPassSave"));
    // Checks the account on the server: a matching request alone would not prove that the password
    // was changed.
    EXPECT_EQ(sandbox.accounts.ready().password, "better77");
}

} // namespace
