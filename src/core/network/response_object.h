// The envelope of every reply and push, and the error that it may carry.
#pragma once

#include "core/json.h"

#include <memory>
#include <typeinfo>

struct ErrorMessage {
    static constexpr int notEnoughMoney = 3;

    int code{};
    QString message;
};
BOOST_DESCRIBE_STRUCT(ErrorMessage, (), (code, message))

struct ResponseObject {
    bool status{};
    std::optional<ErrorMessage> error;
    QByteArray data; // the JSON text of the typed record, in UTF-8

    int senderId{}; // from the frame's header; 0 in a push
    // `data` already parsed, when the frame was read before its hand-out: undefined when the text is not JSON.
    std::optional<QJsonValue> parsedData;
    // The record too, when it was mapped ahead: a std::optional of `mappedType`, as json::fromValue gives it.
    std::shared_ptr<const void> mapped;
    const std::type_info* mappedType = nullptr;
};
BOOST_DESCRIBE_STRUCT(ResponseObject, (), (status, error, data))

// The envelope of a frame's payload, as the mapper reads it, but with the record's text cut straight from the payload.
// Nothing when the payload is not an envelope; blank text and null are not one either.
std::optional<ResponseObject> readEnvelope(const QByteArray& payload);

namespace ApiErrorConfig {
constexpr int API_FORMAT = 0;
inline const ErrorMessage API_FORMAT_ERROR{API_FORMAT, QStringLiteral("Unknow Error")};
} // namespace ApiErrorConfig
