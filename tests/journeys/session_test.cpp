#include "session/network_processor.h"
#include "support/journey.h"
#include "ui/active_object.h"

TEST_F(Journey, ResumesAStoredSession)
{
    startLoggedIn();
    auto* x = show("Item { Item { id: a; width: 9; height: 9; objectName: \"a\" } ActiveObject { activeConfig: "
                   "\"cashout_bank\"; lstObject: [a] } }");
    EXPECT_TRUE(x && isShown("a"));
    ActiveObject::UpdateState(false);
    EXPECT_FALSE(isShown("a"));
}
