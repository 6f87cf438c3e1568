// Whatever a tap opens lies over the floating window that was open before, and takes the taps.
#include "hub/top_manager.h"
#include "support/journey.h"

namespace {

// One case: the lobby and role to start with, the taps that open something, a control that must
// then be within reach, and the control that closes it.
struct Opening {
    const char* lobby;
    bool asPlayer;
    QStringList taps; // what opens it, in order
    // May be the same control as the closer, as for the profile, where reaching the close button
    // is enough to show that the screen lies on top.
    const char* inside;
    const char* closer;
};

// GoogleTest finds this by the type's namespace, so it must stay beside Opening; failures then
// name the case in words instead of showing its bytes.
void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.lobby << (opening.asPlayer ? " player: " : " visitor: ") << opening.taps.join(", ").toStdString();
}

class Stacking : public Journey, public testing::WithParamInterface<Opening> {
protected:
    // Asks the driver for the controls that it offers now and looks for the name among them. The
    // test relies on a covered control being absent from that list, which is how it sees what lies
    // on top.
    bool canTap(const QString& name)
    {
        const QList<Driver::ControlBox> controls = driver.controls();
        return std::ranges::any_of(controls, [&](const Driver::ControlBox& control) { return control.name == name; });
    }
};

TEST_P(Stacking, WhatATapOpensComesOverTheWindowAndClosesBackToIt)
{
    const Opening& opening = GetParam();
    settings["lobby"] = opening.lobby;
    // The buttons of the mail and of sharing push the chat's under the window's money switch.
    if (opening.taps.contains("openChat"))
        registerExtras = [] {
            // Handed over before the start below, so that the screens are gone when the lobby is
            // built. Cases without the chat keep them.
            Screens::remove(ScreenName::mail);
            Screens::remove(ScreenName::shareInvite);
        };
    opening.asPlayer ? startLoggedIn() : startConnected();
    TopManager::ShowGameByGameId(GameEnum::TaiXiu);
    ASSERT_TRUE(waitFor("betBig"));
    wait(1);
    // The starting point for both later checks: had the button been out of reach from the
    // beginning, its absence after the opening would prove nothing.
    ASSERT_TRUE(canTap("betBig"));

    for (const QString& name : opening.taps) {
        // Checked for each tap, so that a way blocked halfway is reported by the button's name and
        // not as a wrong screen at the end.
        ASSERT_TRUE(canTap(name)) << qPrintable(name) << " is not within reach";
        tapAndRest(name);
    }
    EXPECT_TRUE(canTap(opening.inside)) << "what was opened is beneath something";
    EXPECT_FALSE(canTap("betBig")) << "the window lies over what was opened after it";
    shot(QString("stacking_%1_%2").arg(opening.lobby, opening.taps.last()));

    tapAndRest(opening.closer);
    // Closing must remove what was opened last and nothing more: the floating window is still
    // there, and its button can be reached again.
    EXPECT_TRUE(canTap("betBig"));
}

INSTANTIATE_TEST_SUITE_P(Lobbies, Stacking,
                         testing::Values(Opening{"tile", false, {"openSettings"}, "language0", "close"},
                                         Opening{"tile", false, {"openMore"}, "openOtp", "close"},
                                         Opening{"tile", false, {"openLogin"}, "fastLogin", "close"},
                                         Opening{"tile", true, {"openSettings"}, "language0", "close"},
                                         Opening{"tile", true, {"openMore"}, "openOtp", "close"},
                                         Opening{"tile", true, {"openChat"}, "chatText", "close"},
                                         Opening{"tile", true, {"openProfile"}, "close", "close"},
                                         Opening{"tile", true, {"openRanking"}, "close", "close"},
                                         Opening{"tile", true, {"openVip"}, "close", "close"},
                                         Opening{"tabbed", false, {"menu"}, "sound", "closeMenu"},
                                         Opening{"tabbed", false, {"openLogin"}, "close", "close"},
                                         Opening{"tabbed", true, {"menu"}, "logout", "closeMenu"},
                                         Opening{"tabbed", true, {"openChat"}, "chatText", "close"}),
                         [](const testing::TestParamInfo<Opening>& info) {
                             // GoogleTest demands unique names of letters, digits and underscores,
                             // for example tilePlayer_openChat. Lobby, role and last tap are
                             // enough as long as no two cases share all three, so a new case must
                             // differ in one of them.
                             return QString("%1%2_%3")
                                 .arg(info.param.lobby, info.param.asPlayer ? "Player" : "Visitor",
                                      info.param.taps.last())
                                 .toStdString();
                         });

} // namespace
