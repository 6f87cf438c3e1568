// HTTP requests with a time-out and a size limit: `const HttpResponse reply = co_await Http::get(url);`.
#pragma once

#include "engine/future.h"
#include "engine/singleton.h"

#include <QMap>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct HttpResponse {
    int status = 0; // 0 when no answer came
    QByteArray body;
    QString error; // never holds the address, which may carry a token

    bool ok() const { return error.isEmpty(); }
};

struct HttpOptions {
    double timeout = 15; // seconds on the clock without a byte arriving
    qint64 maxBytes = 4 << 20;
    QMap<QByteArray, QByteArray> headers;
    OwnedCallback<qint64, qint64> onProgress; // the bytes received, and the total or -1
};

// Only http and https addresses are fetched. Every request gets its answer; a status outside 2xx is an error.
class Http : public QObject, public Singleton<Http> {
public:
    Http();

    static Future<HttpResponse> get(const QString& url);
    static Future<HttpResponse> get(const QString& url, const HttpOptions& options);
    static Future<HttpResponse> postJson(const QString& url, const QByteArray& json, const HttpOptions& options);

    int pendingCount() const { return m_pending; }

private:
    Future<HttpResponse> send(const QByteArray& verb, const QString& url, const QByteArray& body,
                              const HttpOptions& options);

    QNetworkAccessManager* m_network;
    int m_pending = 0;
};

bool isWebAddress(const QUrl& url);
