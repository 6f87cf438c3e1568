#include "support/journey.h"

class TileLobby : public Journey {};

TEST_F(TileLobby, AVisitorLogsInAndOut)
{
    startConnected();
    logIn();
    EXPECT_EQ(textOf("money"), "12.450.000");
    tap("logout");
    waitFor("openLogin");
}
