// One run of the client, from its settings to its end. The program, the driver and the tests all run it.
#pragma once

#include "config/app_settings.h"
#include "platform/platform.h"

#include <future>

struct ClientOptions {
    AppSettings settings;
    QString dataFolder;
    QString language; // replaces the stored one unless empty
    PlatformServices services;
};

// Only one may exist at a time. Its owner advances the Clock.
class Client {
public:
    // Opens the window, with no scene in it yet.
    explicit Client(const ClientOptions& options);
    Client(const Client&) = delete;
    ~Client();

    // Shows the first scene.
    void start();

private:
    std::future<void> m_layoutIndex;
    std::future<void> m_fonts;
};

// The services of a desktop, with secrets in its keychain.
PlatformServices desktopServices(const QString& dataFolder);
