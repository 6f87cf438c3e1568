// The sandbox's TCP side: routes requests to the services, and lets a test script any reply or push.
#pragma once

#include "engine/event.h"
#include "sandbox/connection.h"

#include <QTcpServer>

#include <deque>

namespace sandbox {

class GameServer : public QObject {
public:
    using Handler = std::function<void(const Call&)>;

    // Codes that only the sandbox defines; 3 is the real "not enough money".
    static constexpr int refused = 1;

    explicit GameServer(QByteArray xorKey);

    // On loopback. Port 0 takes a free one the first time and the same one after stop().
    bool listen(quint16 port = 0);
    // Drops every client and refuses new ones.
    void stop();
    quint16 port() const { return m_port; }

    // For services: handler(call, request).
    template <class Request, class Serve>
    void on(const QString& code, int type, Serve handler)
    {
        m_handlers[commandOf(code, type)] = [handler](const Call& call) {
            if (const std::optional<Request> request = json::parse<Request>(call.request.Content))
                handler(call, *request);
            else
                call.fail(refused, "Bad request");
        };
    }
    // The same for a request that needs a login: handler(call, account, request).
    template <class Request, class Serve>
    void onPlayer(const QString& code, int type, Serve handler)
    {
        on<Request>(code, type, [handler](const Call& call, const Request& request) {
            if (call.connection->account)
                handler(call, *call.connection->account, request);
            else
                call.fail(refused, "Please log in first");
        });
    }

    // The open ones, oldest first; with a room, those that are in it.
    QList<Connection*> connections(const QString& room = {}) const;

    // To every client, or to those in a room.
    template <class Record>
    void push(const QString& code, int type, const Record& record, const QString& room = {})
    {
        pushJson(code, type, json::serialize(record), room);
    }
    void pushJson(const QString& code, int type, const QByteArray& data, const QString& room = {});

    Event<Connection*> onConnected;

    // For tests: the handler takes the next request of that command in place of the service.
    void scriptNext(const QString& code, int type, Handler handler);
    void failNext(const QString& code, int type, int errorCode, const QString& message);
    // Hands a request to its service, as if it had not been scripted.
    void serve(const Call& call);
    void dropAll();
    // The latest requests of a command, oldest first, and how many there were in all.
    QList<MessagePacket> requests(const QString& code, int type) const
    {
        return m_log.value(commandOf(code, type)).latest;
    }
    int requestCount(const QString& code, int type) const { return m_log.value(commandOf(code, type)).count; }
    // The JSON text of the last one; empty if there was none.
    QByteArray lastRequest(const QString& code, int type) const;

private:
    struct Log {
        QList<MessagePacket> latest;
        int count = 0;
    };

    static QString commandOf(const QString& code, int type) { return code.toLower() + QString::number(type); }
    void accept();
    void receive(Connection& connection, MessagePacket request);

    const QByteArray m_xorKey;
    QTcpServer m_server;
    quint16 m_port = 0;
    QList<QPointer<Connection>> m_connections;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QList<Handler>> m_scripts;
    QHash<QString, Log> m_log;
};

} // namespace sandbox
