#include "core/json.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>

namespace json {

QJsonValue parseValue(const QByteArray& text)
{
    if (text.startsWith('{')) {
        const QJsonDocument document = QJsonDocument::fromJson(text);
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue::Undefined;
    }
    // Qt reads only objects and arrays, so anything else is read as the element of one.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']');
    if (!wrapped.isArray() || wrapped.array().size() > 1)
        return QJsonValue::Undefined;
    return wrapped.array().isEmpty() ? QJsonValue::Null : wrapped.array().at(0);
}

namespace detail {

bool readScalar(const QJsonValue& value, bool& target)
{
    if (value.isBool())
        target = value.toBool();
    else if (value.isDouble())
        target = value.toDouble() != 0;
    else if (const QString text = value.toString().toLower(); text == u"true" || text == u"false")
        target = text == u"true";
    else
        return false;
    return true;
}

bool readScalar(const QJsonValue& value, qint64& target)
{
    bool ok = false;
    if (value.isString()) {
        target = value.toString().toLongLong(&ok);
        return ok;
    }
    // toInteger() answers with its argument for whatever is not a whole 64-bit number.
    target = value.toInteger(0);
    return target != 0 || value.toInteger(1) == 0;
}

bool readScalar(const QJsonValue& value, double& target)
{
    bool ok = value.isDouble();
    target = ok ? value.toDouble() : value.toString().toDouble(&ok);
    return ok && std::isfinite(target);
}

bool readScalar(const QJsonValue& value, QString& target)
{
    if (value.isArray() || value.isObject())
        return false;
    target = value.isString() ? value.toString() : value.toVariant().toString();
    if (target.isNull())
        target = u""_qs;
    return true;
}

void writeText(QByteArray& out, const QString& text)
{
    if (text.isNull()) {
        out += "null";
        return;
    }
    out += '"';
    for (const char byte : text.toUtf8()) {
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (byte == '\n')
            out += "\\n";
        else if (uchar(byte) < 0x20)
            out += "\\u00" + QByteArray(1, byte).toHex();
        else
            out += byte;
    }
    out += '"';
}

void writeReal(QByteArray& out, double number, bool singlePrecision)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char digits[32];
    const char* end = singlePrecision ? std::to_chars(digits, std::end(digits), float(number)).ptr
                                      : std::to_chars(digits, std::end(digits), number).ptr;
    out.append(digits, end - digits);
}

void writeValue(QByteArray& out, const QJsonValue& value)
{
    out += QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

void separate(QByteArray& out)
{
    if (!out.endsWith('{') && !out.endsWith('['))
        out += ',';
}

} // namespace detail
} // namespace json
