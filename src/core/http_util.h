// Fetches a JSON document over HTTP as a record.
#pragma once

#include "core/json_object.h"
#include "core/log_manager.h"
#include "platform/http.h"

template <class Record>
struct HttpUtil {
    // Exactly one of the two is called. A document that does not fit the record is a failure with a 2xx status.
    struct Callback {
        std::function<void(const Record&)> result;
        std::function<void(qint64 status, const QString& error)> failure;
    };

    static Routine Get(QString url, Callback callback)
    {
        const HttpResponse reply = co_await Http::get(url);
        if (!reply.ok()) {
            LogManager::LogError(reply.error);
            callback.failure(reply.status, reply.error);
            co_return;
        }
        LogManager::LogNormal("Form upload complete!");
        if (const std::optional<Record> record = json::parseObject<Record>(reply.body))
            callback.result(*record);
        else
            callback.failure(reply.status, "The document cannot be read");
    }
};
