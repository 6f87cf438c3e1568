/*
 * Exercises client-wide services on the ClientTest fixture: broadcasts whose listeners change in
 * mid-send, a singleton node that is destroyed and asked for again, and tracking events sent once
 * or repeatedly. Broadcast listeners are keyed by an object and drop out when it is destroyed. The
 * tracking test puts its recorder into services.social before opening the client, then reads back
 * the names it received.
 */
#include "core/broadcast_manager.h"
#include "core/tracking_events.h"
#include "engine/node.h"
#include "support/client_test.h"

namespace {

using Services = ClientTest;

TEST_F(Services, ListenersMayJoinAndLeaveDuringABroadcast)
{
    using Numbers = BroadcastManager<int>;
    QObject first, second, third;
    auto gone = std::make_unique<QObject>();
    QString heard;
    Numbers::BroadcastRegister(gone.get(), [&](int) { heard += "x"; });
    Numbers::BroadcastRegister(&first, [&](int) {
        heard += "1";
        Numbers::BroadcastUnRegister(&first);
        Numbers::BroadcastUnRegister(&second);
        Numbers::BroadcastRegister(&third, [&](int) { heard += "3"; });
    });
    Numbers::BroadcastRegister(&second, [&](int) { heard += "2"; });
    gone.reset();

    Numbers::BroadcastMessage(0);
    Numbers::BroadcastRegister(&third, [&](int) { heard += "again"; });
    Numbers::BroadcastMessage(0);
    // The first broadcast gives 1, then 3 from the listener that joined during it; second was
    // removed before its turn. The second gives 3 alone, as registering third again neither
    // replaces nor doubles its listener.
    EXPECT_EQ(heard, "133");
}

TEST_F(Services, ADestroyedSingletonComesBack)
{
    struct Service : Node, Singleton<Service> {};
    openClient();
    Service::Instance().destroy();
    EXPECT_TRUE(Service::Instance().isActive());
    // A destroyed node is deleted by a later frame, and that must not take the new instance with
    // it.
    frames(1);
    EXPECT_TRUE(Service::Instance().isActive());
}

TEST_F(Services, OneTimeEventsAreSentOnce)
{
    struct Recorder : SocialNetwork {
        QStringList names;
        void logAppEvent(const QString& name, double, const QMap<QString, QString>&) override { names << name; }
    };
    const auto recorder = std::make_shared<Recorder>();
    services.social = recorder;
    openClient();
    for (int i = 0; i < 2; ++i) {
        TrackingEvents::Instance().Track("Open Shop", true);
        TrackingEvents::Instance().Track("App Loading");
    }
    // The flag limits an event to one sending; without it each Track call is passed on.
    EXPECT_EQ(recorder->names.join(','), "Open Shop,App Loading,App Loading");
}

} // namespace
