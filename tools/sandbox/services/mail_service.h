// Service "tml": the mailbox, which is the same for every player.
#pragma once

#include "network/tml.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class MailService : public Service {
public:
    explicit MailService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.onPlayer<TML0_Request>("tml", 0, [this](const Call& call, Account&, const TML0_Request& request) {
            QList<Mail> ofKind = mails;
            ofKind.removeIf([&](const Mail& mail) { return mail.type != request.type; });
            call.reply(ofKind);
        });
    }

    QList<Mail> mails{
        {.id = "1", .type = MailKind::System, .title = "Welcome", .message = "Enjoy your stay."},
        {.id = "2", .type = MailKind::System, .title = "Play money", .message = "Nothing here is real money."},
        {.id = "3", .type = MailKind::Personal, .title = "Good luck", .message = "The dice are fair."},
    };
};

} // namespace sandbox
