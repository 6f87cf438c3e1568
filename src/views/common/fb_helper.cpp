/*
 * Wraps the platform's social network in calls that answer through callbacks. A login passes
 * through the SDK and then through finishLogin, a routine that holds the result until the game
 * connection is back and then chooses between onSuccess and onFailure. Sharing and inviting hand
 * the SDK's result on unchanged, while a friend list is first parsed by friendsOf.
 */
#include "views/common/fb_helper.h"

#include "config/client_configs.h"
#include "core/ienumerator_helper.h"
#include "core/json.h"
#include "core/log_manager.h"
#include "platform/platform.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr double connectionCheckInterval = 0.1;

// The parameters are taken by value because the routine can go on after the SDK callback that
// started it has returned, when a reference to its result could dangle.
Routine finishLogin(SocialNetwork::Result result, OwnedCallback<QString> onSuccess, OwnedCallback<> onFailure)
{
    // The SDK's own screen can interrupt the connection.
    co_await until([] { return NetworkProcessor::state() == NetWorkState::CONNECTED; }, connectionCheckInterval);
    if (!result.ok) {
        DialogManager::ShowNotification(LanguageManager::LoadKey("HOME_LOGIN_FACKEBOOK_ERROR"));
        onFailure();
        co_return;
    }
    // Stored before the token is checked, so the id is kept even when an empty token ends the
    // login in onFailure.
    clientConfigs().FacebookId = result.userId;
    LogManager::LogNormal("Facebook Id: " + result.userId);
    if (result.value.isEmpty()) {
        DialogManager::ShowNotification("Đăng nhập Facebook không thành công, không lấy được access token.");
        onFailure();
    } else {
        onSuccess(result.value);
    }
}

} // namespace

void FBHelper::Login(OwnedCallback<QString> onSuccess, OwnedCallback<> onFailure)
{
    SocialNetwork& social = *platform().social;
    if (social.isLoggedIn()) {
        LogManager::LogError("FB is logged in");
        social.logOut();
    }
    social.logIn({"public_profile", "email", "user_friends"},
                 [onSuccess, onFailure](const SocialNetwork::Result& result) {
                     // A free function has no node of its own to run a routine on, so the shared
                     // helper runs it.
                     IEnumeratorHelper::Instance().start(finishLogin(result, onSuccess, onFailure));
                 });
}

void FBHelper::ShareLink(const QString& contentURL, const QString& contentTitle, const QString& contentDescription,
                         const QString& photoURL, OwnedCallback<SocialNetwork::Result> callback)
{
    platform().social->shareLink(contentURL, contentTitle, contentDescription, photoURL,
                                 [callback](const SocialNetwork::Result& result) { callback(result); });
}

void FBHelper::InviteFBFriend(const QString& msg, const QStringList& toID,
                              OwnedCallback<SocialNetwork::Result> callback)
{
    platform().social->appRequest(msg.isEmpty() ? "Invite to my game" : msg, toID,
                                  [callback](const SocialNetwork::Result& result) { callback(result); });
}

QList<FBHelper::FacebookInvitableFriend> FBHelper::friendsOf(const QString& rawResult)
{
    QList<FacebookInvitableFriend> friends;
    // A reply without a "data" array gives an empty array here, so the loop is skipped and the
    // list stays empty.
    const QJsonValue data = json::parseValue(rawResult.toUtf8())["data"];
    for (const QJsonValue& entry : data.toArray()) {
        if (!entry.isObject())
            continue;
        // The picture's address lies three levels down. Qt yields an undefined value for a missing
        // level, so an incomplete entry is still added, with an empty string in that field.
        friends.append(
            {entry["id"].toString(), entry["name"].toString(), entry["picture"]["data"]["url"].toString(), false});
    }
    return friends;
}

void FBHelper::LoadInvitableFriends(OwnedCallback<bool, QList<FacebookInvitableFriend>> onDone)
{
    const QString path = "/me/invitable_friends?fields=picture.type(large),id,name&limit=5000";
    LogManager::LogNormal("FBHelper LoadInvitableFriends: " + path);
    platform().social->graphGet(path, [onDone](const SocialNetwork::Result& result) {
        if (!result.ok) {
            // The friends' names stay out of the log.
            LogManager::LogError("FBHelper Error: " + result.error);
            onDone(false, {});
            return;
        }
        onDone(true, friendsOf(result.value));
    });
}
