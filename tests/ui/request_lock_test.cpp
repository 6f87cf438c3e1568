/*
 * Checks that RequestLock lets one payment out at a time and opens again on a reply, a failure, a
 * dropped connection, its time limit or a logout. The sandbox server holds each request in a list
 * instead of answering, so a test chooses when and how the request ends.
 */
#include "core/network/network_client.h"
#include "core/player_session.h"
#include "support/client_test.h"
#include "ui/dialog_manager.h"
#include "ui/request_lock_form.h"

namespace {

class RequestLocks : public ClientTest {
protected:
    RequestLocks()
    {
        // The type must be registered before show() can load the QML that names it.
        qmlRegisterType<LockForm>("Portal.Tests", 1, 0, "LockForm");
        sandbox.game.on<Pay>("tst", 7, [this](const sandbox::Call& call, const Pay&) { held.append(call); });
        openClient();
        connectToSandbox();
        form = show<LockForm>("import Portal.Tests\nLockForm { Button { objectName: 'pay' } }");
    }

    // Two taps, the second while the first is out.
    void payTwice()
    {
        tap("pay");
        wait(0.1);
        tap("pay");
        wait(0.1);
    }
    // Empties the list as it reads, so each answer covers only what came since the last one.
    QString answer() { return std::exchange(form->heard, {}).join(", "); }

    sandbox::Connection& server() { return *sandbox.game.connections().last(); }

    QList<sandbox::Call> held;
    LockForm* form = nullptr;
};

TEST_F(RequestLocks, ADoubleTapSendsOnceAndTheReplyOrItsFailureOpensTheLock)
{
    payTwice();
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(form->lock.isLocked());
    held.takeFirst().reply(Pay{5});
    wait(0.1);
    EXPECT_EQ(answer(), "paid 5");
    EXPECT_FALSE(form->lock.isLocked());

    payTwice();
    ASSERT_EQ(held.size(), 1);
    held.takeFirst().fail(3, "Not enough money");
    wait(0.1);
    EXPECT_EQ(answer(), "Not enough money") << "the failure still reaches the view";
    EXPECT_FALSE(form->lock.isLocked());
    tap("pay");
    wait(0.1);
    EXPECT_EQ(held.size(), 1);
}

TEST_F(RequestLocks, ADropOrTheLimitSaysTheOutcomeIsUnknownAndSendsNothingAgain)
{
    tap("pay");
    wait(0.1);
    server().drop();
    wait(0.5);
    EXPECT_FALSE(form->lock.isLocked());
    EXPECT_TRUE(sees("whether it went through is not known"));
    tap("ok");
    NetworkClient::StartNetwork();
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("tst", 7), 1) << "nothing is sent again by itself";

    held.clear();
    tap("pay");
    // One second short of the limit the lock still holds; the next 1.1 s end 0.1 s past it.
    wait(RequestLock::limit - 1);
    EXPECT_TRUE(form->lock.isLocked());
    EXPECT_FALSE(sees("is not known"));
    wait(1.1);
    EXPECT_FALSE(form->lock.isLocked());
    EXPECT_TRUE(sees("is not known"));
}

TEST_F(RequestLocks, ALogoutOpensTheLockQuietly)
{
    tap("pay");
    wait(0.1);
    PlayerSession::Instance().end();
    EXPECT_FALSE(form->lock.isLocked());
    // Waits past the limit, since a timer left running after the logout would bring up the message
    // only then.
    wait(RequestLock::limit + 1);
    EXPECT_FALSE(sees("is not known"));
}

} // namespace
