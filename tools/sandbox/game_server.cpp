#include "sandbox/game_server.h"

namespace sandbox {

GameServer::GameServer(QByteArray xorKey) : m_xorKey(std::move(xorKey))
{
    connect(&m_server, &QTcpServer::newConnection, this, &GameServer::accept);
}

bool GameServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port ? port : m_port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

void GameServer::stop()
{
    m_server.close();
    dropAll();
}

QList<Connection*> GameServer::connections(const QString& room) const
{
    QList<Connection*> found;
    for (Connection* connection : m_connections) {
        if (connection && connection->isOpen() && (room.isEmpty() || connection->rooms.contains(room)))
            found.append(connection);
    }
    return found;
}

void GameServer::pushJson(const QString& code, int type, const QByteArray& data, const QString& room)
{
    for (Connection* connection : connections(room))
        connection->sendFrame(code, type, 0, successJson(data));
}

void GameServer::scriptNext(const QString& code, int type, Handler handler)
{
    m_scripts[commandOf(code, type)].append(std::move(handler));
}

void GameServer::failNext(const QString& code, int type, int errorCode, const QString& message)
{
    scriptNext(code, type, [=](const Call& call) { call.fail(errorCode, message); });
}

void GameServer::serve(const Call& call)
{
    if (!call.connection)
        return;
    if (const Handler handler = m_handlers.value(commandOf(call.request.Code, call.request.Type)))
        handler(call);
    else
        call.fail(refused, "The sandbox has no service " + call.request.Command());
}

void GameServer::dropAll()
{
    for (Connection* connection : connections())
        connection->drop();
}

QByteArray GameServer::lastRequest(const QString& code, int type) const
{
    const QList<MessagePacket> latest = requests(code, type);
    return latest.isEmpty() ? QByteArray() : latest.last().Content;
}

void GameServer::accept()
{
    m_connections.removeAll(nullptr);
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* connection = new Connection(socket, m_xorKey, std::bind_front(&GameServer::receive, this));
        connection->setParent(this);
        m_connections.append(connection);
        onConnected.fire(connection);
    }
}

void GameServer::receive(Connection& connection, MessagePacket request)
{
    constexpr int keptPerCommand = 100;
    const QString command = commandOf(request.Code, request.Type);
    Log& log = m_log[command];
    ++log.count;
    log.latest.append(request);
    if (log.latest.size() > keptPerCommand)
        log.latest.removeFirst();

    const Call call{&connection, std::move(request)};
    if (QList<Handler>& scripts = m_scripts[command]; !scripts.isEmpty())
        scripts.takeFirst()(call);
    else
        serve(call);
}

} // namespace sandbox
