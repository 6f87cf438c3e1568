// Reads a document that must be a JSON object, so that a blank page does not pass for a record of defaults.
#pragma once

#include "core/json.h"

namespace json {

template <class Record>
std::optional<Record> parseObject(const QByteArray& text)
{
    const QJsonValue value = parseValue(text);
    Record record;
    return value.isObject() && read(value, record) ? std::optional(record) : std::nullopt;
}

} // namespace json
