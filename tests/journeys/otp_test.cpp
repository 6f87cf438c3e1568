#include "config/server_configs.h"
#include "hub/top_manager.h"
#include "platform/settings_store.h"
#include "sandbox/services/captcha_service.h"
#include "sandbox/services/otp_service.h"
#include "sandbox/services/sms_service.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "views/common/otp_http_api.h"
#include "views/common/phone_mask.h"
#include "views/lobby/otp/otp_main_view.h"
#include "views/lobby/otp/otp_verify_sms_view.h"

namespace {

using sandbox::Accounts;

QString pathOf(const char* request)
{
    return QString("otp") + request;
}

class Otp : public Journey {
protected:
    Otp() { settings["debug"] = true; }

    sandbox::Account& phoneAccount() { return *sandbox.accounts.byUserName(Accounts::phoneUserName); }
    qsizetype sent(const char* path) { return sandbox.web.requests(pathOf(path)).size(); }
    QString currentCode() { return sandbox.service<sandbox::OtpService>().currentCode(phoneAccount()); }

    void logInWithPhone()
    {
        startConnected();
        tap("openLogin");
        type("userName", Accounts::phoneUserName);
        type("password", Accounts::phonePassword);
        tap("login");
        ASSERT_TRUE(waitFor("logout"));
        wait(1);
        TopManager::DeleteAllMiniGame();
    }
    void openAuthenticator()
    {
        tap("openMore");
        wait(1);
        tap("openOtp");
        wait(1);
    }
    void dismiss()
    {
        tap("ok");
        wait(1);
    }
    void enterPin(const QString& pin)
    {
        for (const QChar digit : pin)
            tap(QString("digit") + digit);
        wait(1);
    }
    // Password, SMS code and a new PIN, up to the code popup.
    void linkDevice(const QString& pin)
    {
        openAuthenticator();
        type("otpPassword", Accounts::phonePassword);
        tap("otpLogin");
        ASSERT_TRUE(waitFor("otpSmsCode"));
        type("otpSmsCode", sandbox.service<sandbox::SmsService>().codeFor(phoneAccount()));
        tap("otpVerifySms");
        ASSERT_TRUE(waitFor("otpNewPin"));
        type("otpNewPin", pin);
        type("otpNewPinAgain", pin);
        tap("otpCreatePin");
        ASSERT_TRUE(waitUntil([&] { return !textOf("otpCode").isEmpty(); }));
        wait(1);
    }
};

TEST(OtpCountdown, ShowsWholeSecondsWithTwoDigits)
{
    EXPECT_EQ(OTPMainView::timeRemainingText(9.7), "Còn lại: 09 giây");
    EXPECT_EQ(OTPMainView::timeRemainingText(30), "Còn lại: 30 giây");
    EXPECT_EQ(OTPMainView::timeRemainingText(0), "Còn lại: 00 giây");
}

TEST(OtpCodeReply, IsReadOnlyWithACodeAndALifeOfSomeLength)
{
    const std::pair<QByteArray, bool> replies[] = {
        {R"({"errorCode":0,"token":"123456","timeRemaining":1200,"totalTime":30000})", true},
        {R"({"errorCode":0,"token":"","timeRemaining":1200,"totalTime":30000})", false},
        {R"({"errorCode":0,"token":"123456","timeRemaining":0,"totalTime":0})", false},
        {R"({"errorCode":0,"token":"123456","timeRemaining":1e30,"totalTime":1e30})", false},
    };
    for (const auto& [body, isValid] : replies) {
        const std::optional<OTPGetTokenResponse> reply = json::parse<OTPGetTokenResponse>(body);
        ASSERT_TRUE(reply) << body.constData();
        EXPECT_EQ(reply->valid(), isValid) << body.constData();
    }
}

TEST(OtpSmsStep, ShowsTheLastThreeCharactersOfThePhoneAndNothingOfAShorterOne)
{
    EXPECT_EQ(PhoneMask::visibleEnd("0912345678"), "678");
    EXPECT_EQ(PhoneMask::visibleEnd("678"), "678");
    EXPECT_EQ(PhoneMask::visibleEnd("78"), "78");
    EXPECT_EQ(PhoneMask::visibleEnd(""), "");
    EXPECT_EQ(PhoneMask::masked("0912345678"), "*******678");
    EXPECT_EQ(PhoneMask::masked("678"), "");
}

TEST_F(Otp, APhoneIsLinkedByPasswordSmsAndPinAndShowsItsCodeCountingDown)
{
    logInWithPhone();
    openAuthenticator();
    EXPECT_EQ(sent("/system/otp/auth"), 0) << "a device without a token starts at the password";

    tap("otpLogin");
    EXPECT_TRUE(sees("Please fill in the field first."));
    dismiss();
    type("otpPassword", "  ");
    tap("otpLogin");
    EXPECT_TRUE(sees("Please fill in the field first."));
    dismiss();
    EXPECT_EQ(sent("/system/otp/login"), 0);

    type("otpPassword", "wrong-one");
    tap("otpLogin");
    EXPECT_TRUE(waitForText("The password is wrong"));
    dismiss();
    type("otpPassword", " " + Accounts::phonePassword + " ");
    tap("otpLogin");
    ASSERT_TRUE(waitFor("otpSmsCode"));
    const auto login = json::parse<OTPLoginRequest>(sandbox.web.requests(pathOf("/system/otp/login")).last().body);
    EXPECT_EQ(login->userPassword, Accounts::phonePassword);
    EXPECT_EQ(login->otpToken, "") << "an empty token, not a missing one";
    EXPECT_EQ(sandbox.web.requests(pathOf("/system/otp/login")).last().headers.value("authorization"),
              "Basic " + serverConfigs().OTPAuth.toLatin1().toBase64());
    EXPECT_EQ(textOf("otpPhone"), "SĐT nhận mã xác nhận: *******678");

    tap("otpVerifySms");
    EXPECT_TRUE(sees("Please fill in the field first."));
    dismiss();
    // Enter, pressed twice, gets past the loading indicator, which stops taps.
    type("otpSmsCode", sandbox.service<sandbox::SmsService>().codeFor(phoneAccount()) + "\n\n");
    ASSERT_TRUE(waitFor("otpNewPin"));
    EXPECT_EQ(sent("/system/otp/verifysms"), 1);
    const QString token = services.secrets->read(OTPHTTPApi::tokenKey);
    EXPECT_FALSE(token.isEmpty());

    // The first failing rule speaks, and nothing goes out.
    const struct {
        QString pin, again, message;
    } rules[] = {{"", "123456", "Please enter a PIN."},
                 {"123456", "", "Please enter the PIN a second time."},
                 {"123456", "654321", "The two PINs are not the same."}};
    for (const auto& rule : rules) {
        type("otpNewPin", rule.pin);
        type("otpNewPinAgain", rule.again);
        tap("otpCreatePin");
        EXPECT_TRUE(sees(rule.message)) << rule.message;
        dismiss();
    }
    EXPECT_EQ(sent("/system/otp/createpin"), 0);
    type("otpNewPin", "246810");
    type("otpNewPinAgain", "246810");
    tap("otpCreatePin");
    ASSERT_TRUE(waitUntil([&] { return !textOf("otpCode").isEmpty(); }));
    EXPECT_EQ(textOf("otpCode"), currentCode());
    EXPECT_TRUE(textOf("otpTimeRemaining").startsWith("Còn lại: ")) << textOf("otpTimeRemaining");
    shot("otp_code");

    // When the time runs out, exactly one new code is asked for.
    const QString first = textOf("otpCode");
    const qsizetype asked = sent("/system/otp/get");
    waitUntil([&] { return textOf("otpCode") != first; }, sandbox::OtpService::codeLifeMs / 1000 + 2);
    EXPECT_EQ(sent("/system/otp/get"), asked + 1);
    EXPECT_EQ(textOf("otpCode"), currentCode());
    wait(1);
    EXPECT_EQ(sent("/system/otp/get"), asked + 1);

    tap("otpCopy");
    EXPECT_EQ(device->clipboard, currentCode());
    EXPECT_TRUE(sees("The code has been copied."));
    dismiss();

    // The token is a credential: protected storage only, and no log line carries it or the service's password.
    EXPECT_TRUE(log().contains("OTP request url:")) << "the log is on";
    SettingsStore::Instance().save();
    EXPECT_FALSE(SettingsStore::Instance().hasKey(OTPHTTPApi::tokenKey));
    EXPECT_FALSE(log().contains(token));
    EXPECT_FALSE(log().contains(serverConfigs().OTPAuth));
    EXPECT_FALSE(log().contains(serverConfigs().OTPAuth.toLatin1().toBase64()));
    EXPECT_FALSE(log().contains(Accounts::phonePassword));
    EXPECT_FALSE(log().contains(serverConfigs().TOKEN_PREFIX));
}

TEST_F(Otp, ALinkedDeviceAsksForThePinOnThePad)
{
    logInWithPhone();
    linkDevice("135790");
    tap("close");
    wait(1);

    openAuthenticator();
    ASSERT_TRUE(isShown("digit1"));
    enterPin("13579");
    tap("erase");
    tap("erase");
    enterPin("7");
    EXPECT_EQ(sent("/system/otp/verifypin"), 0) << "five digits send nothing";
    enterPin("01"); // 1357 + 0 + 1: six digits, and wrong
    EXPECT_TRUE(waitForText("The PIN is wrong"));
    dismiss();
    EXPECT_EQ(sent("/system/otp/verifypin"), 1);
    shot("otp_pin_pad");
    enterPin("1357900"); // the seventh digit is ignored
    EXPECT_EQ(sent("/system/otp/verifypin"), 2);
    ASSERT_TRUE(waitUntil([&] { return !textOf("otpCode").isEmpty(); }));
    EXPECT_EQ(textOf("otpCode"), currentCode());

    // A code that comes with no time left is shown as run out, and a new one is asked for a second later.
    // The seventh tap may have landed on the copy button of the code popup, which came up under it.
    if (isShown("ok"))
        dismiss();
    tap("close");
    wait(1);
    sandbox.web.scriptNext(pathOf("/system/otp/get"), [](const sandbox::WebCall& call) {
        call.replyRecord(OTPGetTokenResponse{{}, "111111", 0, 30'000});
    });
    openAuthenticator();
    const qsizetype asked = sent("/system/otp/get");
    for (const QChar digit : QString("135790"))
        tap(QString("digit") + digit);
    ASSERT_TRUE(waitUntil([&] { return textOf("otpCode") == "111111"; }, 0.5));
    EXPECT_TRUE(waitUntil([&] { return textOf("otpTimeRemaining") == "Còn lại: 00 giây"; }, 0.5));
    EXPECT_EQ(sent("/system/otp/get"), asked + 1);
    ASSERT_TRUE(waitUntil([&] { return textOf("otpCode") != "111111"; }, 2));
    EXPECT_EQ(sent("/system/otp/get"), asked + 2);
}

// The desktop's keychain answers a moment after the start, and has nothing to show until it has.
struct LateStorage : ProtectedStorage {
    bool isLoaded() const override { return m_isLoaded; }
    void load(const QString& key, const QString& secret)
    {
        m_secrets.insert(key, secret);
        m_isLoaded = true;
    }
    bool m_isLoaded = false;
};

TEST_F(Otp, TheAuthenticatorWaitsForTheStoredTokenBeforeItJudgesTheDevice)
{
    logInWithPhone();
    const auto storage = std::make_shared<LateStorage>();
    const std::shared_ptr<ProtectedStorage> loaded = std::exchange(platform().secrets, storage);
    openAuthenticator();
    EXPECT_TRUE(DialogManager::isLoading());
    EXPECT_FALSE(isShown("otpPassword")) << "an empty answer before the load says nothing";

    storage->load(OTPHTTPApi::tokenKey, "a-linked-device");
    wait(1);
    EXPECT_FALSE(DialogManager::isLoading());
    EXPECT_EQ(sent("/system/otp/auth"), 1);
    platform().secrets = loaded;
}

TEST_F(Otp, AFormGetsACodeOnlyAfterTheRightPin)
{
    logInWithPhone();
    QObject form;
    std::optional<OTPGetTokenResponse> handed;
    const OTPTokenCallback callback{&form, [&](const OTPGetTokenResponse& reply) { handed = reply; }};

    // Not linked yet: the player is led through linking, and the form gets nothing.
    QuickGetOTPToken(callback);
    wait(1);
    EXPECT_TRUE(isShown("otpPassword"));
    EXPECT_EQ(sent("/system/otp/auth"), 0);
    tap("close");
    wait(1);
    linkDevice("112233");
    tap("close");
    wait(1);
    EXPECT_FALSE(handed);

    QuickGetOTPToken(callback);
    wait(1);
    enterPin("332211");
    EXPECT_TRUE(waitForText("The PIN is wrong"));
    dismiss();
    EXPECT_FALSE(handed);
    enterPin("112233");
    ASSERT_TRUE(waitUntil([&] { return handed.has_value(); }));
    EXPECT_EQ(handed->token, currentCode());
    EXPECT_GT(handed->totalTime, 0);
    EXPECT_FALSE(isShown("digit1")) << "the quick PIN popup closes";
    EXPECT_FALSE(isShown("otpCode"));
}

TEST_F(Otp, APlayerSetsAPhoneBySmsCodeAndThenLinksTheAuthenticator)
{
    startConnected();
    logIn();
    openAuthenticator();
    EXPECT_TRUE(sees("Add a phone number to your account"));
    EXPECT_FALSE(isShown("otpPassword"));
    tap("ok");
    ASSERT_TRUE(waitFor("securityPhoneNumber"));
    EXPECT_TRUE(sandbox.web.requests(pathOf("/system/otp/login")).isEmpty());

    type("securityPhoneNumber", "0987654321");
    tap("securityGetCode");
    wait(1);
    tap("ok");
    wait(1);
    type("securityCode", sandbox.service<sandbox::SmsService>().codeFor(account()));
    type("captchaAnswer", sandbox.service<sandbox::CaptchaService>().latestAnswer());
    tap("securitySavePhone");
    wait(1);
    tap("ok");
    wait(1);
    ASSERT_EQ(loggedInUser()->phone, "0987654321");
    tap("close");
    wait(1);

    openAuthenticator();
    type("otpPassword", Accounts::readyPassword);
    tap("otpLogin");
    ASSERT_TRUE(waitFor("otpSmsCode"));
    EXPECT_EQ(textOf("otpPhone"), "SĐT nhận mã xác nhận: *******321");
    type("otpSmsCode", sandbox.service<sandbox::SmsService>().codeFor(account()));
    tap("otpVerifySms");
    ASSERT_TRUE(waitFor("otpNewPin"));
    type("otpNewPin", "975310");
    type("otpNewPinAgain", "975310");
    tap("otpCreatePin");
    ASSERT_TRUE(waitUntil([&] { return !textOf("otpCode").isEmpty(); }));
    EXPECT_EQ(textOf("otpCode"), sandbox.service<sandbox::OtpService>().currentCode(account()));
}

TEST_F(Otp, AServiceThatFailsGivesAMessageAndAFormThatStillWorks)
{
    using sandbox::WebCall;
    const struct {
        const char* what;
        std::function<void(const WebCall&)> reply;
    } failures[] = {{"rubbish", [](const WebCall& call) { call.reply("<html>busy</html>"); }},
                    {"a server error", [](const WebCall& call) { call.reply("", 502); }},
                    {"silence", [](const WebCall&) {}}};
    logInWithPhone();
    openAuthenticator();
    type("otpPassword", Accounts::phonePassword);
    for (const auto& failure : failures) {
        sandbox.web.scriptNext(pathOf("/system/otp/login"), failure.reply);
        tap("otpLogin");
        EXPECT_TRUE(waitForText("The code service is not answering.", 12)) << failure.what;
        EXPECT_FALSE(DialogManager::isLoading()) << failure.what;
        dismiss();
        EXPECT_TRUE(isShown("otpPassword")) << failure.what;
    }
    const QString domain = std::exchange(serverConfigs().OTPDomain, "http://127.0.0.1:9/otp"); // nobody listens
    tap("otpLogin");
    EXPECT_TRUE(waitForText("The code service is not answering.", 12)) << "down";
    dismiss();
    serverConfigs().OTPDomain = domain;
    tap("otpLogin");
    EXPECT_TRUE(waitFor("otpSmsCode"));
}

} // namespace
