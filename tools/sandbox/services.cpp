// Every service of the sandbox.

#include "sandbox/services/ping_service.h"

namespace sandbox {

void addServices(Sandbox& sandbox)
{
    sandbox.service<PingService>();
}

} // namespace sandbox
