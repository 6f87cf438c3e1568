/*
 * Cuts the record's text out of the payload before parsing, so that only the rest becomes JSON
 * values, then puts it into the envelope.
 */
#include "core/network/response_object.h"

std::optional<ResponseObject> readEnvelope(const QByteArray& payload)
{
    QByteArray rest = payload;
    std::optional<QByteArray> record = json::takeTextMember(rest, QLatin1StringView("data"));
    const QJsonValue value = json::parseValue(rest);
    ResponseObject envelope;
    if (!value.isObject() || !json::read(value, envelope))
        return std::nullopt;
    if (record)
        envelope.data = std::move(*record);
    return envelope;
}
