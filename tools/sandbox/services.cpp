// Every service of the sandbox.

#include "sandbox/services/bundle_service.h"
#include "sandbox/services/event_service.h"
#include "sandbox/services/login_service.h"
#include "sandbox/services/notice_service.h"
#include "sandbox/services/ping_service.h"
#include "sandbox/services/room_service.h"

namespace sandbox {

void addServices(Sandbox& sandbox)
{
    sandbox.service<BundleService>();
    sandbox.service<EventService>();
    sandbox.service<LoginService>();
    sandbox.service<NoticeService>();
    sandbox.service<PingService>();
    sandbox.service<RoomService>();
}

} // namespace sandbox
