// Every service of the sandbox.

#include "sandbox/services/ping_service.h"
#include "sandbox/services/room_service.h"

namespace sandbox {

void addServices(Sandbox& sandbox)
{
    sandbox.service<PingService>();
    sandbox.service<RoomService>();
}

} // namespace sandbox
