// Stands in for the game server and the web services: loopback only, play money, in memory, fair odds from a seed.
#pragma once

#include "engine/random.h"
#include "sandbox/game_server.h"
#include "sandbox/timeline.h"
#include "sandbox/web_server.h"

#include <typeindex>

namespace sandbox {

class Sandbox;

// A service is made from the sandbox and adds its handlers to it. It never touches the client's singletons.
class Service : public QObject {
protected:
    explicit Service(Sandbox& sandbox) : sandbox(sandbox) {}
    Sandbox& sandbox;
};

class Sandbox {
public:
    // What a server shares with its clients.
    static inline const QString xorKey = "WQ3ZRDUX";
    static inline const QString otpAuth = "plex7:wrodn4637";
    static inline const QString tokenPrefix = "vum51_7364";

    explicit Sandbox(quint32 seed);

    // Port 0 takes a free one.
    bool listen(quint16 gamePort = 0, quint16 webPort = 0) { return game.listen(gamePort) && web.listen(webPort); }
    // The settings that point a client here.
    QJsonObject clientSettings() const;

    // The one service of that class, for other services and for tests.
    template <class S>
    S& service()
    {
        std::unique_ptr<Service>& service = m_services[typeid(S)];
        if (!service)
            service = std::make_unique<S>(*this);
        return static_cast<S&>(*service);
    }

    Random random;
    Timeline time;
    Accounts accounts;
    GameServer game{xorKey.toLatin1()};
    WebServer web;

private:
    std::map<std::type_index, std::unique_ptr<Service>> m_services;
};

// The list in services.cpp.
void addServices(Sandbox& sandbox);

} // namespace sandbox
