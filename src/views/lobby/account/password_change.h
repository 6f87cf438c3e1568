// Sends a new password for the logged-in account, in lower case as every login form sends it, and once the server has
// taken it makes it the remembered password, if one is remembered.
#pragma once

#include "controllers/api/inf.h"
#include "ui/view_base.h"

class PasswordChange : public QObject {
public:
    explicit PasswordChange(ViewBase* view);

    // Both are trimmed; the loading indicator shows until the reply.
    void send(const QString& oldPassword, const QString& newPassword);

    // When the player has read that it worked.
    Event<> onChanged;

private:
    void ChangePassResponse(const OkResponse&);

    ChangePassApi changePassApi;
    QString m_sent;
};
