// The three ways to log in and what follows the reply, shared by every login and registration form:
//
//     LoginFlow login{this, {.asksForNameFirst = true}};
//     login.withAccount(userName, password);
#pragma once

#include "controllers/api/lgi.h"
#include "ui/view_base.h"

// Where the forms differ.
struct LoginOptions {
    // The reply's feature flags become the current ones.
    bool appliesFlags = true;
    // A player who is still seated at a Xoc Dia table goes back there.
    bool returnsToTable = true;
    // Without a display name, the lobby is redrawn only once one has been chosen.
    bool asksForNameFirst = false;
    // An accepted account login stores its user name.
    bool storesUserName = false;
};

// What an accepted login does to the remembered password.
enum class SavedPassword { Leave, Remember, Forget };

// Each way shows the loading indicator; a refusal goes to the view's handleErrorMessage.
class LoginFlow : public QObject {
public:
    explicit LoginFlow(ViewBase* view, LoginOptions options = {});

    // Both are sent as they are given.
    void withAccount(const QString& userName, const QString& password, SavedPassword saved = SavedPassword::Leave);
    // Sends the device's identifier with the suffix.
    void withDevice(const QString& suffix = {});
    void withSocialNetwork();

    // After the lobby has been redrawn for the player; not when the player went back to a table.
    Event<> onLobbyShown;

private:
    void withToken(const QString& accessToken);
    void onAccountAccepted(const User& user);
    void onTokenAccepted(const User& user);
    void complete(const User& user);
    void showLobby();

    const LoginOptions m_options;
    LGI0_Request m_sent;
    SavedPassword m_savedPassword = SavedPassword::Leave;
    LoginApi loginApi;
    FastLoginApi fastLoginApi;
    LoginTokenApi loginTokenApi;
};

// Shows the loading indicator and sends the registration of an account, its name and password lower-cased. Gives back
// the account as sent, for the login that follows the reply: the fields may be typed in while it is on its way.
LGI0_Request sendRegistration(RegisterApi& api, const QString& userName, const QString& password,
                              const QString& captcha, const QString& captchaToken);

// Tells the social network's SDK, if it is running, that an account has been created.
void logCompletedRegistration();
