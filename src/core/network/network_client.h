// The one connection to the game server, as the rest of the client sees it. Main thread only.
#pragma once

#include "core/network/frame_socket.h"
#include "core/network/request_base.h"
#include "engine/event.h"
#include "engine/singleton.h"

class NetworkClient : public Singleton<NetworkClient> {
public:
    NetworkClient();

    static void Init(const QString& host, int port);
    static void StartNetwork();
    static void StopNetwork();
    // False before Init, and while an attempt to connect is under way.
    static bool IsDisconnected();
    // Counts the connections opened so far: a reply never comes back on a later one than its request went out on.
    static int connectionNumber() { return Instance().m_connectionNumber; }

    // A frame that is written while the connection is down is lost, and its reply never comes.
    static void SendData(const QByteArray& frame);
    static void SendRequest(RequestBase request);

    // Lasts across reconnects. Set its key before Init.
    static PacketCodec& codec() { return Instance().m_codec; }
    static FrameSocket::Traffic traffic();

    Event<> OnConnectErrorCallback;

private:
    PacketCodec m_codec;
    std::unique_ptr<FrameSocket> client;
    QString serverHost;
    int serverPort = 0;
    int m_connectionNumber = 0;
};
