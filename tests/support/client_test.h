// The fixture of every test that needs the client: the real one, and a sandbox, over real sockets on the test clock.
//
// A test fails on any QML warning or missing picture.
#pragma once

#include "app/client.h"
#include "drive/driver.h"
#include "engine/layouts.h"
#include "sandbox/sandbox.h"
#include "support/fake_audio.h"
#include "support/fake_device.h"
#include "support/printers.h"

#include <QTemporaryDir>

class ClientTest : public testing::Test {
protected:
    ClientTest();
    ~ClientTest() override;

    // Set these before the client is opened. The data folder and the services outlast a restart.
    sandbox::Sandbox sandbox{1};
    QJsonObject settings;
    QString language = "en";
    const std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    const std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    PlatformServices services{.device = device, .audio = audio};
    QTemporaryDir dataFolder;
    // Runs at every opening, after the program's own features have registered.
    Action registerExtras;

    // Opens an empty window, after closing a client that is running.
    void openClient();
    // The same, and shows the first scene.
    void startClient();
    void closeClient();
    // Connects an empty client to the sandbox, with no session around it.
    void connectToSandbox();
    // Lets an empty client load the sandbox's bundles.
    void initBundles();

    // Puts QML on the scene layer. QtQuick and Portal.Ui are imported.
    template <class T = QQuickItem>
    T* show(const QByteArray& qml)
    {
        return qobject_cast<T*>(showItem(qml));
    }

    // Each frame ends with nothing in flight on the network, but for what the sandbox holds back.
    void wait(double seconds);
    void frames(int count);
    // These fail the test when the time runs out.
    bool waitUntil(const std::function<bool()>& condition, double limit = 15);
    bool waitForText(const QString& part, double limit = 15);
    bool waitFor(const QString& name, double limit = 15);

    // These fail the test when nothing of that name is visible.
    void tap(const QString& name);
    void type(const QString& name, const QString& text);
    void drag(const QString& name, double dx, double dy);

    bool isShown(const QString& name) { return driver.find(name) != nullptr; }
    // Whether any visible text contains the part.
    bool sees(const QString& part);
    // Of the topmost label of that name; empty if none is visible.
    QString textOf(const QString& name);
    QStringList textsOf(const QString& name);
    // Writes shots/<name>.png in the build folder.
    void shot(const QString& name);

    // Everything that was logged so far.
    static QString log();

    Driver driver{[this](double seconds) { wait(seconds); }};

private:
    QQuickItem* showItem(const QByteArray& qml);
    void settleNetwork();
    bool isNetworkQuiet();
    QString screenDump();

    std::optional<Client> m_client;
};
