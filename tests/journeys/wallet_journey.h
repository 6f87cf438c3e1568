// The fixture of the wallet's journeys: the player with a phone, codes by SMS, and an authenticator that answers at
// once.
#pragma once

#include "core/string_class.h"
#include "hub/top_manager.h"
#include "sandbox/services/otp_service.h"
#include "sandbox/services/sms_service.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "views/common/otp_http_api.h"

class WalletJourney : public Journey {
protected:
    WalletJourney()
    {
        // In place of the PIN pad, which the authenticator's own journeys go through.
        registerExtras = [this, before = registerExtras] {
            runIfSet(before);
            Screens::add(quickOtpScreen, [this](const std::any& callback) {
                ++authenticatorAsked;
                argumentOr<OTPTokenCallback>(callback)(OTPGetTokenResponse{{}, appCode(), 30'000, 60'000});
            });
        };
    }

    sandbox::Account& phoneAccount() { return *sandbox.accounts.byUserName(sandbox::Accounts::phoneUserName); }
    // Through a stored session, at the lobby.
    void startWithPhone()
    {
        services.secrets->write(SessionStore::key, phoneAccount().newSession());
        startConnected();
        ASSERT_TRUE(loggedInUser());
        TopManager::DeleteAllMiniGame();
    }
    QString smsCode() { return sandbox.service<sandbox::SmsService>().codeFor(phoneAccount()); }
    QString appCode() { return sandbox.service<sandbox::OtpService>().currentCode(phoneAccount()); }
    // The one-time code by SMS, as the player would ask for it and type it.
    void typeSmsCode()
    {
        tapAndRest("getSmsCode");
        tapAndRest("ok");
        type("smsCode", smsCode());
    }
    void chooseAuthenticator()
    {
        tapAndRest("otpType");
        tapAndRest("otpByApp");
    }
    QString money(Money amount) { return StringClass::FormatFormMoney(amount); }
    // The client's balance is the server's, to the unit.
    void expectSameBalances()
    {
        EXPECT_EQ(loggedInUser()->money(), phoneAccount().user.m);
        EXPECT_EQ(loggedInUser()->money_k(), phoneAccount().user.mk);
    }

    int authenticatorAsked = 0;
};
