/*
 * Runs a TCP connection on its own thread while the main thread opens, writes to and closes it.
 * Those operations are posted to an object living on the socket's thread, so they run there in the
 * order they were made. Both threads share a Connection, whose atomics carry state and counters
 * back to the main thread. Received bytes pass through the frame reader to onPacket on the
 * socket's thread, while a failed attempt is reported back on the main thread.
 */
#include "core/network/frame_socket.h"

#include "core/log_manager.h"
#include "core/network/frame_reader.h"

#include <QNetworkProxy>
#include <QTcpSocket>

// Each attempt has its own, so a late completion of an old socket never touches a newer one.
struct FrameSocket::Connection {
    enum class State { Connecting, Open, Ended };

    explicit Connection(const QByteArray& xorKey) : reader(xorKey) {}

    std::atomic<State> state = State::Connecting;
    std::atomic<bool> isAbandoned = false;
    std::atomic<quint16> localPort = 0;
    std::atomic<qint64> bytesDecoded = 0;
    qint64 bytesSent = 0; // the main thread's

    // The socket thread's
    QTcpSocket* socket = nullptr;
    FrameReader reader;
};

FrameSocket::FrameSocket(QByteArray xorKey, std::function<void(MessagePacket)> onPacket,
                         std::function<void()> onConnectError)
    : m_xorKey(std::move(xorKey)),
      m_onPacket(std::move(onPacket)),
      m_onConnectError(std::move(onConnectError)),
      m_threadContext(new QObject)
{
    m_threadContext->moveToThread(&m_thread);
    // Deleting the context as the thread finishes also deletes any socket that is still its child.
    connect(&m_thread, &QThread::finished, m_threadContext, &QObject::deleteLater);
    m_thread.setObjectName("game socket");
    m_thread.start();
}

FrameSocket::~FrameSocket()
{
    Close();
    m_thread.quit();
    // Work on the thread uses this object's members, so they must outlive it.
    m_thread.wait();
}

void FrameSocket::Connect(const QString& host, int port)
{
    Close();
    m_connection = std::make_shared<Connection>(m_xorKey);
    QMetaObject::invokeMethod(m_threadContext, [=, this, connection = m_connection] { open(connection, host, port); });
}

void FrameSocket::Send(const QByteArray& bytes)
{
    if (!m_connection || m_connection->state != Connection::State::Open)
        return;
    m_connection->bytesSent += bytes.size();
    // The call holds its own reference, so the Connection outlives a Close() or Connect() made
    // meanwhile. The state is tested again there because the connection may have ended since;
    // bytesSent has counted the bytes either way.
    QMetaObject::invokeMethod(m_threadContext, [bytes, connection = m_connection] {
        if (connection->state == Connection::State::Open)
            connection->socket->write(bytes);
    });
}

bool FrameSocket::Close()
{
    if (!m_connection)
        return false;
    LogManager::LogError("Network Closed");
    m_connection->isAbandoned = true;
    // Moving the pointer out makes IsConnected() false at once and a second Close() return false.
    // open() was posted earlier, so the socket exists when this runs, and earlier sends have
    // already been written to it.
    QMetaObject::invokeMethod(m_threadContext, [connection = std::move(m_connection)] {
        connection->socket->flush();
        delete connection->socket;
    });
    return true;
}

bool FrameSocket::IsConnected() const
{
    return m_connection && m_connection->state != Connection::State::Ended;
}

FrameSocket::Traffic FrameSocket::traffic() const
{
    if (!m_connection)
        return {};
    // Read once, so that one result cannot report both connecting and open.
    const Connection::State state = m_connection->state;
    return {state == Connection::State::Connecting, state == Connection::State::Open, m_connection->localPort,
            m_connection->bytesSent, m_connection->bytesDecoded};
}

void FrameSocket::open(const std::shared_ptr<Connection>& connection, const QString& host, int port)
{
    auto* socket = connection->socket = new QTcpSocket(m_threadContext);
    socket->setProxy(QNetworkProxy::NoProxy);
    connect(socket, &QTcpSocket::connected, socket, [connection, socket] {
        LogManager::LogNormal("Network Connected");
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Stored before the state, so whoever sees Open also sees the port.
        connection->localPort = socket->localPort();
        connection->state = Connection::State::Open;
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, connection] { read(*connection); });
    connect(socket, &QTcpSocket::errorOccurred, socket, [this, connection](QAbstractSocket::SocketError error) {
        if (connection->state == Connection::State::Connecting) {
            LogManager::LogError("SocketError: " + QVariant::fromValue(error).toString());
            failToConnect(connection);
            return;
        }
        if (error != QAbstractSocket::RemoteHostClosedError)
            qInfo("ReceiveCallBack Fail!");
        connection->state = Connection::State::Ended;
    });

    // The cast below would wrap silently: 65616 would become port 80.
    if (port < 1 || port > 65535) {
        qWarning("Connect error: %d is not a port", port);
        failToConnect(connection);
        return;
    }
    socket->connectToHost(host, quint16(port));
}

void FrameSocket::failToConnect(const std::shared_ptr<Connection>& connection)
{
    // The state changes on the main thread, so that nobody there sees the failure before it has been reported.
    QMetaObject::invokeMethod(this, [this, connection] {
        // The exchange lets one attempt report failure once, and an attempt closed before this
        // queued call runs stays silent.
        if (connection->state.exchange(Connection::State::Ended) != Connection::State::Ended &&
            !connection->isAbandoned)
            m_onConnectError();
    });
}

void FrameSocket::read(Connection& connection)
{
    const QByteArray bytes = connection.socket->readAll();
    const bool isReadable = connection.reader.feed(bytes, [&](MessagePacket packet) {
        // Tested for each packet, since Close() may come while one read is yielding several.
        if (!connection.isAbandoned)
            m_onPacket(std::move(packet));
    });
    if (!isReadable) {
        qWarning("The server sent a frame that cannot be read; closing the connection");
        connection.state = Connection::State::Ended;
        connection.socket->abort();
    }
    // Added after the frames are handed out, so a count that includes these bytes means onPacket
    // has returned for them. Bytes of an unfinished frame count too.
    connection.bytesDecoded += bytes.size();
}
