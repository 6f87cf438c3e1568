// "lgi" 2: opens an account for whoever answers a captcha.
#pragma once

#include "network/common.h"
#include "network/lgi.h"
#include "sandbox/services/captcha_service.h"

namespace sandbox {

// Creates an account once the captcha is answered and the user name is free, stamping it with
// sandbox time; a refusal at either check leaves the accounts untouched.
class RegistrationService : public Service {
public:
    explicit RegistrationService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<LGI2_Request>("lgi", 2, [&sandbox](const Call& call, const LGI2_Request& request) {
            if (!sandbox.service<CaptchaService>().check(request.token, request.captcha))
                return call.fail(GameServer::refused, CaptchaService::wrongAnswer);
            // An empty name is refused in the same words as a taken one.
            if (request.userName.isEmpty() || sandbox.accounts.byUserName(request.userName))
                return call.fail(GameServer::refused, "This user name is taken");
            // The creation time is set on the account that create() returns, before the client is
            // answered.
            sandbox.accounts.create(request.userName, request.userPassword).user.created = sandbox.time.unixTime();
            call.reply(OkResponse{true});
        });
    }
};

} // namespace sandbox
