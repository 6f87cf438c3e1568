/*
 * Turns a request into a future that is resolved at once for an unusable address and otherwise
 * when its reply finishes. A time-out or an oversized body aborts the reply, which then ends in
 * the same finished handler, so that handler alone lowers the pending count and builds the
 * response. The time-out is checked on the clock's frames and needs them to keep coming.
 */
#include "platform/http.h"

#include "engine/clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

struct Transfer {
    // Starts at the creation of the request, so a server that never sends a byte times out as
    // well.
    double lastProgress = Clock::Instance().time();
    QString abortReason;
};

// The order of the tests matters: an abort sets a network error of its own, so its reason is taken
// first, and a status such as 404 gives "HTTP 404" rather than Qt's name for the error. The body
// is kept beside an error if it can still be read.
HttpResponse responseOf(QNetworkReply& reply, const QString& abortReason)
{
    HttpResponse response{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    if (!abortReason.isEmpty())
        response.error = abortReason;
    else if (response.status >= 300)
        response.error = "HTTP " + QString::number(response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = QVariant::fromValue(reply.error()).toString();
    if (reply.isReadable())
        response.body = reply.readAll();
    return response;
}

} // namespace

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

Http::Http() : m_network(new QNetworkAccessManager(this)) {}

Future<HttpResponse> Http::get(const QString& url)
{
    return get(url, {});
}

Future<HttpResponse> Http::get(const QString& url, const HttpOptions& options)
{
    return Instance().send("GET", url, {}, options);
}

Future<HttpResponse> Http::postJson(const QString& url, const QByteArray& json, const HttpOptions& options)
{
    HttpOptions withType = options;
    withType.headers.insert("Content-Type", "application/json");
    return Instance().send("POST", url, json, withType);
}

Future<HttpResponse> Http::send(const QByteArray& verb, const QString& url, const QByteArray& body,
                                const HttpOptions& options)
{
    const Future<HttpResponse> result;
    QNetworkRequest request{QUrl(url)};
    if (!isWebAddress(request.url())) {
        result.resolve({.error = "Not a web address"});
        return result;
    }
    for (const auto& [name, value] : options.headers.asKeyValueRange())
        request.setRawHeader(name, value);

    QNetworkReply* reply = verb == "GET" ? m_network->get(request) : m_network->post(request, body);
    ++m_pending;
    const auto transfer = std::make_shared<Transfer>();
    const auto abort = [reply, transfer](const char* reason) {
        transfer->abortReason = reason;
        reply->abort();
    };

    Clock::Instance().onFrame.add(reply, [=, timeout = options.timeout](double) {
        // The limit is on silence, not on the whole transfer: with 15 seconds, a download that
        // gets a byte every 10 seconds goes on.
        if (reply->isRunning() && Clock::Instance().time() - transfer->lastProgress >= timeout)
            abort("Timed out");
    });
    // Progress is told from here because Qt's own signal skips pieces, and the last one before a stall matters most.
    connect(reply, &QNetworkReply::readyRead, this, [=] {
        transfer->lastProgress = Clock::Instance().time();
        // Nothing is read before the end, so bytesAvailable() is the whole body so far. A body of
        // exactly maxBytes passes.
        if (reply->bytesAvailable() > options.maxBytes)
            return abort("Too large");
        const QVariant total = reply->header(QNetworkRequest::ContentLengthHeader);
        options.onProgress(reply->bytesAvailable(), total.isValid() ? total.toLongLong() : -1);
    });
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        --m_pending;
        result.resolve(responseOf(*reply, transfer->abortReason));
        // abort() can emit finished while a handler of this reply is still running, so the reply
        // must not be deleted on the spot.
        Clock::Instance().deleteAfterFrame(reply);
    });
    return result;
}
