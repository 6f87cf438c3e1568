/*
 * Takes the client from its start to a lobby at rest, as a visitor or logged in, and offers the
 * steps that journeys share. It works through the visible controls where it can, and compares what
 * the client holds with the sandbox's own account.
 */
#include "support/journey.h"

#include "config/client_configs.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"
#include "hub/top_manager.h"
#include "session/scene_base.h"
#include "session/session_store.h"
#include "ui/scene_manager.h"

void Journey::startConnected()
{
    startClient();
    ASSERT_TRUE(waitForScene(SceneBase::lobbyScene));
    wait(1);
}

void Journey::startLoggedIn()
{
    // The session must be in the secrets before the client starts, as that is where it finds one
    // to resume.
    services.secrets->write(SessionStore::key, account().newSession());
    startConnected();
    ASSERT_TRUE(loggedInUser());
    TopManager::DeleteAllMiniGame();
    Screens::close(ScreenName::botChat);
}

void Journey::logIn()
{
    tap("openLogin");
    type("userName", sandbox::Accounts::readyUserName);
    type("password", sandbox::Accounts::readyPassword);
    tap("login");
    ASSERT_TRUE(waitFor("logout"));
    wait(1);
    TopManager::DeleteAllMiniGame();
    Screens::close(ScreenName::botChat);
}

bool Journey::waitForScene(const QString& name, double limit)
{
    SCOPED_TRACE(name);
    return waitUntil([&] { return SceneManager::activeName() == name; }, limit);
}

void Journey::bet(const QString& side, Money amount)
{
    tap(side);
    // The keys show whether the pad is already open. An amount of 250 then taps key2, key5 and
    // key0.
    if (!isShown("key0"))
        tap("betOther");
    for (const QChar digit : QString::number(amount))
        tap(QString("key") + digit);
    tap("confirmBet");
    frames(5);
}

const User& Journey::user() const
{
    return *clientConfigs().User;
}

void Journey::expectBalancesAsTheServer()
{
    EXPECT_EQ(user().m, account().user.m);
    EXPECT_EQ(user().mk, account().user.mk);
}

QString Journey::label(const QString& path)
{
    const auto* item = qobject_cast<Label*>(driver.find(path));
    // An item that is found but is no Label also reads as not shown.
    return item ? Driver::asRead(item->text()) : "(not shown)";
}

bool Journey::isUsable(const QString& name)
{
    const auto* button = qobject_cast<Control*>(driver.find(name));
    return button && button->isInteractable();
}

void Journey::dropAndResume(const QString& room)
{
    sandbox.game.dropAll();
    waitUntil([&] { return !sandbox.game.connections(room).isEmpty(); });
    frames(10);
}
