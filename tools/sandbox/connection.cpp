#include "sandbox/connection.h"

#include <QTcpSocket>

namespace sandbox {

QByteArray successJson(const QByteArray& data)
{
    return json::serialize(ResponseObject{.status = true, .data = data});
}

QByteArray failureJson(int code, const QString& message)
{
    return json::serialize(ResponseObject{.error = ErrorMessage{code, message}});
}

Connection::Connection(QTcpSocket* socket, const QByteArray& xorKey,
                       std::function<void(Connection&, MessagePacket)> onRequest)
    : codec{xorKey}, m_socket(socket), m_reader(xorKey), m_peerPort(socket->peerPort())
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, onRequest = std::move(onRequest)] {
        const QByteArray bytes = m_socket->readAll();
        bytesReceived += bytes.size();
        const auto handle = [&](MessagePacket packet) {
            if (m_isOpen)
                onRequest(*this, std::move(packet));
        };
        if (!m_reader.feed(bytes, handle))
            drop();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        m_isOpen = false;
        deleteLater();
    });
}

void Connection::sendFrame(const QString& code, int type, int senderId, const QByteArray& envelope)
{
    sendBytes(MessagePacket{.Code = code, .Type = type, .senderid = senderId, .Content = envelope}.Pack(codec));
}

void Connection::sendBytes(const QByteArray& bytes)
{
    if (!m_isOpen)
        return;
    bytesSent += bytes.size();
    m_socket->write(bytes);
}

void Connection::drop()
{
    m_isOpen = false;
    m_socket->disconnectFromHost();
}

void Call::replyEnvelope(const QByteArray& envelope) const
{
    if (connection)
        connection->sendFrame(request.Code, request.Type, request.senderid, envelope);
}

} // namespace sandbox
