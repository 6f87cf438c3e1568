// The social network's login, sharing and invitations, as the screens use them.
#pragma once

#include "engine/lifetime.h"
#include "platform/social_network.h"

#include <QList>
#include <QString>

namespace FBHelper {

struct FacebookInvitableFriend {
    QString Id; // to invite them with
    QString FacebookName;
    QString PictureLink;
    bool isSelected = false;
};

// Closes a session that is open and logs in anew. onSuccess gets the access token, once the game server is connected
// again; a failure is shown as a notification, and then onFailure is called.
void Login(OwnedCallback<QString> onSuccess, OwnedCallback<> onFailure = {});

// The picture is passed only when its address is not empty.
void ShareLink(const QString& contentURL, const QString& contentTitle, const QString& contentDescription,
               const QString& photoURL, OwnedCallback<SocialNetwork::Result> callback);
// Without a message, "Invite to my game".
void InviteFBFriend(const QString& msg, const QStringList& toID, OwnedCallback<SocialNetwork::Result> callback);
// One page of at most 5000 friends. False for a failure; an empty list is a success.
void LoadInvitableFriends(OwnedCallback<bool, QList<FacebookInvitableFriend>> onDone);
// The friends in a reply of the graph.
QList<FacebookInvitableFriend> friendsOf(const QString& rawResult);

} // namespace FBHelper
