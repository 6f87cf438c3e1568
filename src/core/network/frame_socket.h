// One TCP connection at a time, served by a thread of its own that also cuts and decodes the frames.
#pragma once

#include "core/network/message_packet.h"

#include <QThread>

#include <functional>
#include <memory>

// All calls are for the main thread.
class FrameSocket : public QObject {
public:
    // What has crossed the current connection; lets a test wait until nothing is in flight.
    struct Traffic {
        bool isConnecting = false;
        bool isOpen = false;
        quint16 localPort = 0;
        qint64 bytesSent = 0;
        qint64 bytesDecoded = 0;
    };

    // onPacket runs on the socket's thread, onConnectError on the main thread.
    FrameSocket(QByteArray xorKey, std::function<void(MessagePacket)> onPacket, std::function<void()> onConnectError);
    ~FrameSocket() override;

    // Closes an earlier connection, of which nothing is heard afterwards.
    void Connect(const QString& host, int port);
    // Dropped without an error unless the connection is open.
    void Send(const QByteArray& bytes);
    // False when there was nothing to close.
    bool Close();
    // An attempt that is still under way counts as connected.
    bool IsConnected() const;

    Traffic traffic() const;

private:
    struct Connection;
    void open(const std::shared_ptr<Connection>& connection, const QString& host, int port);
    void failToConnect(const std::shared_ptr<Connection>& connection);
    void read(Connection& connection);

    const QByteArray m_xorKey;
    const std::function<void(MessagePacket)> m_onPacket;
    const std::function<void()> m_onConnectError;
    QThread m_thread;
    QObject* m_threadContext;
    std::shared_ptr<Connection> m_connection;
};
