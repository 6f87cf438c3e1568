/*
 * Takes HTTP requests on loopback and turns each into a WebCall whose copies share one Exchange,
 * so that any copy can answer later. The Listener hands the call to receive(), which logs it and
 * gives it to the first matching script, or else to serve() and the routes. An exchange stays open
 * until its announced bytes are sent or its socket disconnects, and answering a closed one does
 * nothing.
 */
#include "sandbox/web_server.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace sandbox {
namespace {

bool matches(const QString& pattern, const QString& path)
{
    return pattern.endsWith(u'*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

} // namespace

struct WebCall::Exchange {
    QPointer<QTcpSocket> socket;
    QHttpServerResponder responder;
    qint64 bytesOwed = -1; // not known before the answer begins

    bool isOpen() const { return bytesOwed != 0 && socket && socket->state() == QAbstractSocket::ConnectedState; }
};

void WebCall::reply(const QByteArray& bytes, int status) const
{
    beginReply(bytes.size(), status);
    // With empty bytes the exchange is already closed by now, as 0 are owed, and this does
    // nothing.
    sendPart(bytes);
}

void WebCall::beginReply(qint64 size, int status) const
{
    if (!m_exchange->isOpen())
        return;
    m_exchange->bytesOwed = size;
    m_exchange->responder.writeStatusLine(QHttpServerResponder::StatusCode(status));
    m_exchange->responder.writeHeaders({{"Content-Length", QByteArray::number(size)}, {"Connection", "close"}});
    m_exchange->responder.writeBody(QByteArray());
}

void WebCall::sendPart(const QByteArray& bytes) const
{
    if (!m_exchange->isOpen())
        return;
    // The parts must add up to exactly the announced size, because only 0 closes the exchange: of
    // 10 owed, parts of 4 and 6 leave 0.
    m_exchange->bytesOwed -= bytes.size();
    m_exchange->responder.writeBody(bytes);
}

void WebCall::cut() const
{
    // Bytes already written are still sent before the socket closes, so the client sees a body
    // shorter than announced.
    if (m_exchange->isOpen())
        m_exchange->socket->disconnectFromHost();
}

class WebServer::Listener : public QAbstractHttpServer {
public:
    explicit Listener(WebServer& server) : m_server(server) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        WebCall call;
        call.path = request.url().path().mid(1);
        call.query = request.query();
        call.body = request.body();
        for (const auto& [name, value] : request.headers())
            call.headers.insert(name.toLower(), value);
        call.m_exchange.reset(new WebCall::Exchange{socket, makeResponder(request, socket)});
        m_server.receive(call);
        // Claims the request even if no answer has been written yet, since the handler may keep
        // the call.
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    WebServer& m_server;
};

WebServer::WebServer() : m_listener(std::make_unique<Listener>(*this)) {}

WebServer::~WebServer() = default;

bool WebServer::listen(quint16 port)
{
    // The port actually bound, which url() needs when 0 was asked for; 0 here means that listening
    // failed.
    m_port = m_listener->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString WebServer::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_port) + u'/' + path;
}

void WebServer::serve(const WebCall& call) const
{
    // Backwards, so that the longer of two patterns that both match comes first.
    for (auto route = m_routes.end(); route != m_routes.begin();) {
        // Steps back before reading, since end() holds no route.
        if (--route; matches(route.key(), call.path))
            return route.value()(call);
    }
    call.reply("Not found", 404);
}

QList<WebCall> WebServer::requests(const QString& path) const
{
    QList<WebCall> found = m_log;
    found.removeIf([&](const WebCall& call) { return !matches(path, call.path); });
    return found;
}

int WebServer::heldCount() const
{
    // Answered and disconnected exchanges are dropped only here, when the count is asked for.
    m_unanswered.removeIf([](const std::shared_ptr<WebCall::Exchange>& exchange) { return !exchange->isOpen(); });
    return int(m_unanswered.size());
}

void WebServer::receive(const WebCall& call)
{
    constexpr int kept = 200;
    m_log.append(call);
    m_unanswered.append(call.m_exchange);
    if (m_log.size() > kept)
        m_log.removeFirst();

    for (qsizetype i = 0; i < m_scripts.size(); ++i) {
        // The script leaves the list before it runs, so it serves one request and may itself
        // script the next.
        if (matches(m_scripts[i].first, call.path))
            return m_scripts.takeAt(i).second(call);
    }
    serve(call);
}

} // namespace sandbox
