// Service "ofr": a special offer that is renewed every midnight, UTC.
#pragma once

#include "network/ofr.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class OfferService : public Service {
public:
    explicit OfferService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<EmptyRequest>("ofr", 1, [&sandbox](const Call& call, const EmptyRequest&) {
            constexpr int day = 24 * 60 * 60;
            call.reply(OFR1_Response{day - int(sandbox.time.unixTime() % day)});
        });
    }
};

} // namespace sandbox
