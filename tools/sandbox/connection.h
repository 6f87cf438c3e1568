// One client's connection to the sandbox's game server, and one request that came over it.
#pragma once

#include "core/network/frame_reader.h"
#include "core/network/response_object.h"
#include "sandbox/accounts.h"

#include <QSet>

class QTcpSocket;

namespace sandbox {

// The envelope around a record, and around an error.
QByteArray successJson(const QByteArray& data);
QByteArray failureJson(int code, const QString& message);

// Hold it by QPointer: it goes when the client does.
class Connection : public QObject {
public:
    Connection(QTcpSocket* socket, const QByteArray& xorKey, std::function<void(Connection&, MessagePacket)> onRequest);

    template <class Record>
    void push(const QString& code, int type, const Record& record)
    {
        sendFrame(code, type, 0, successJson(json::serialize(record)));
    }
    void sendFrame(const QString& code, int type, int senderId, const QByteArray& envelope);
    void sendBytes(const QByteArray& bytes);
    // Closes after what has been written.
    void drop();

    bool isOpen() const { return m_isOpen; }
    quint16 peerPort() const { return m_peerPort; }

    Account* account = nullptr; // null until a login or a resume
    QSet<QString> rooms;        // whatever the services have let it into, under names of their own
    PacketCodec codec;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;

private:
    QTcpSocket* m_socket;
    FrameReader m_reader;
    quint16 m_peerPort;
    bool m_isOpen = true;
};

// May be copied and answered later; an answer to a client that has gone is dropped.
struct Call {
    QPointer<Connection> connection;
    MessagePacket request;

    template <class Record>
    void reply(const Record& record) const
    {
        replyJson(json::serialize(record));
    }
    void replyJson(const QByteArray& data) const { replyEnvelope(successJson(data)); }
    void fail(int code, const QString& message) const { replyEnvelope(failureJson(code, message)); }
    void replyEnvelope(const QByteArray& envelope) const;
};

} // namespace sandbox
