// The sandbox's HTTP side: routes requests to the services, and lets a test script any answer.
#pragma once

#include "core/json.h"

#include <QUrlQuery>

#include <functional>
#include <memory>

class QAbstractHttpServer;

namespace sandbox {

// May be copied and answered later, or never.
class WebCall {
public:
    QString path; // without the leading slash
    QUrlQuery query;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers; // names in lower case

    QString parameter(const QString& name) const { return query.queryItemValue(name, QUrl::FullyDecoded); }

    void reply(const QByteArray& bytes, int status = 200) const;
    template <class Record>
    void replyRecord(const Record& record) const
    {
        reply(json::serialize(record));
    }

    // Announces the whole size; sendPart() then writes pieces until it is reached, or cut() gives up.
    void beginReply(qint64 size, int status = 200) const;
    void sendPart(const QByteArray& bytes) const;
    void cut() const;

private:
    friend class WebServer;
    struct Exchange;
    std::shared_ptr<Exchange> m_exchange;
};

class WebServer {
public:
    using Handler = std::function<void(const WebCall&)>;

    WebServer();
    ~WebServer();

    // On loopback; port 0 takes a free one.
    bool listen(quint16 port = 0);
    QString url(const QString& path = {}) const;

    // A path that ends in "*" takes everything that begins so.
    void on(const QString& path, Handler handler) { m_routes.insert(path, std::move(handler)); }

    // For tests: the handler takes the next request of that path in place of the service.
    void scriptNext(const QString& path, Handler handler) { m_scripts.append({path, std::move(handler)}); }
    // Hands a request to its service, as if it had not been scripted.
    void serve(const WebCall& call) const;
    // The latest requests of a path, oldest first.
    QList<WebCall> requests(const QString& path) const;
    // How many requests are waiting for the rest of their answer.
    int heldCount() const;

private:
    class Listener;
    void receive(const WebCall& call);

    std::unique_ptr<Listener> m_listener;
    quint16 m_port = 0;
    QMap<QString, Handler> m_routes;
    QList<std::pair<QString, Handler>> m_scripts;
    QList<WebCall> m_log;
    // The requests not yet known to be answered; kept apart from the log, since tests ask for the count every frame.
    mutable QList<std::shared_ptr<WebCall::Exchange>> m_unanswered;
};

} // namespace sandbox
