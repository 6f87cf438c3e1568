#include "core/json.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>

namespace json {

namespace {

bool isSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

qsizetype skipSpace(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// From an opening quote to just past the closing one; -1 when the text ends first. Escapes are only stepped over.
qsizetype skipString(QByteArrayView text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return -1;
}

// Just past one value: a text, an object or array with all it holds, or a bare word or number. -1 when it is cut off.
qsizetype skipValue(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    if (text[at] == '"')
        return skipString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        while (at < text.size()) {
            const char byte = text[at];
            if (byte == '"') {
                at = skipString(text, at);
                if (at < 0)
                    return -1;
                continue;
            }
            if (byte == '{' || byte == '[')
                ++depth;
            else if ((byte == '}' || byte == ']') && --depth == 0)
                return at + 1;
            ++at;
        }
        return -1;
    }
    const qsizetype start = at;
    while (at < text.size() && !isSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']')
        ++at;
    return at > start ? at : -1;
}

int hexDigit(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

// Four hexadecimal digits, or -1.
int hexQuad(QByteArrayView digits)
{
    int value = 0;
    for (const char digit : digits) {
        const int nibble = hexDigit(digit);
        if (nibble < 0)
            return -1;
        value = value * 16 + nibble;
    }
    return value;
}

// Writes the character at `out` and gives the place after it.
char* appendUtf8(char* out, char32_t point)
{
    if (point < 0x80) {
        *out++ = char(point);
    } else if (point < 0x800) {
        *out++ = char(0xc0 | point >> 6);
        *out++ = char(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        *out++ = char(0xe0 | point >> 12);
        *out++ = char(0x80 | (point >> 6 & 0x3f));
        *out++ = char(0x80 | (point & 0x3f));
    } else {
        *out++ = char(0xf0 | point >> 18);
        *out++ = char(0x80 | (point >> 12 & 0x3f));
        *out++ = char(0x80 | (point >> 6 & 0x3f));
        *out++ = char(0x80 | (point & 0x3f));
    }
    return out;
}

// The content of a JSON text between its quotes, unescaped. Nothing for a control character, a bad escape, a lone
// surrogate or bytes that are not UTF-8, all of which Qt refuses.
std::optional<QByteArray> unescape(QByteArrayView quoted)
{
    // An escape is ASCII and so never splits a character: the text is UTF-8 exactly where every run between escapes
    // is, and it is checked once whole.
    if (!quoted.isValidUtf8())
        return std::nullopt;
    // No escape is shorter than what it stands for, so the text is written in place of a copy of its own size.
    QByteArray out(quoted.size(), Qt::Uninitialized);
    char* written = out.data();
    const char* const end = quoted.data() + quoted.size();
    for (const char* at = quoted.data(); at < end; ++at) {
        const char byte = *at;
        if (uchar(byte) < 0x20)
            return std::nullopt;
        if (byte != '\\') {
            *written++ = byte;
            continue;
        }
        if (++at >= end)
            return std::nullopt;
        const char escaped = *at;
        static constexpr std::string_view plain = "\"\\/bfnrt";
        static constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const auto found = plain.find(escaped); found != std::string_view::npos) {
            *written++ = meant[found];
            continue;
        }
        if (escaped != 'u' || end - at <= 4)
            return std::nullopt;
        char32_t point = char32_t(hexQuad(QByteArrayView(at + 1, 4)));
        at += 4;
        if (point >= 0xdc00 && point < 0xe000)
            return std::nullopt;
        if (point >= 0xd800 && point < 0xdc00) {
            const int low = end - at > 6 && at[1] == '\\' && at[2] == 'u' ? hexQuad(QByteArrayView(at + 3, 4)) : -1;
            if (low < 0xdc00 || low >= 0xe000)
                return std::nullopt;
            point = 0x10000 + ((point - 0xd800) << 10) + char32_t(low - 0xdc00);
            at += 6;
        }
        if (point > 0x10ffff)
            return std::nullopt;
        written = appendUtf8(written, point);
    }
    out.truncate(written - out.constData());
    return out;
}

} // namespace

std::optional<QByteArray> takeTextMember(QByteArray& objectText, QLatin1StringView key)
{
    const QByteArrayView text = objectText;
    qsizetype at = skipSpace(text, 0);
    if (at >= text.size() || text[at] != '{')
        return std::nullopt;
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    for (at = skipSpace(text, at + 1); at < text.size() && text[at] != '}';) {
        if (text[at] != '"')
            return std::nullopt;
        const qsizetype keyEnd = skipString(text, at);
        if (keyEnd < 0)
            return std::nullopt;
        const QByteArrayView name = text.sliced(at + 1, keyEnd - at - 2);
        if (name.contains('\\'))
            return std::nullopt;
        at = skipSpace(text, keyEnd);
        if (at >= text.size() || text[at] != ':')
            return std::nullopt;
        at = skipSpace(text, at + 1);
        const qsizetype end = skipValue(text, at);
        if (end < 0)
            return std::nullopt;
        if (name == QByteArrayView(key.data(), key.size())) {
            if (valueStart >= 0)
                return std::nullopt;
            valueStart = at;
            valueEnd = end;
        }
        at = skipSpace(text, end);
        if (at < text.size() && text[at] == ',')
            at = skipSpace(text, at + 1);
        else if (at >= text.size() || text[at] != '}')
            return std::nullopt;
    }
    if (valueStart < 0 || text[valueStart] != '"')
        return std::nullopt;
    std::optional<QByteArray> value = unescape(text.sliced(valueStart + 1, valueEnd - valueStart - 2));
    if (value)
        objectText.replace(valueStart, valueEnd - valueStart, "null");
    return value;
}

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

bool readScalar(const QJsonValue& value, QByteArray& target)
{
    QString text;
    if (!readScalar(value, text))
        return false;
    target = text.toUtf8();
    return true;
}

void writeText(QByteArray& out, const QString& text)
{
    // A short text in ASCII, as names and codes mostly are, is written without making a UTF-8 copy first.
    char ascii[64];
    if (!text.isNull() && text.size() <= qsizetype(sizeof ascii)) {
        qsizetype size = 0;
        for (; size < text.size() && text[size].unicode() < 0x80; ++size)
            ascii[size] = char(text[size].unicode());
        if (size == text.size()) {
            size == 0 ? void(out += "\"\"") : writeText(out, QByteArray::fromRawData(ascii, size));
            return;
        }
    }
    writeText(out, text.isNull() ? QByteArray() : text.toUtf8());
}

void writeText(QByteArray& out, const QByteArray& utf8)
{
    if (utf8.isNull()) {
        out += "null";
        return;
    }
    out += '"';
    // The runs between the bytes that need escaping go in whole.
    const char* run = utf8.constData();
    const char* const end = run + utf8.size();
    for (const char* at = run; at != end; ++at) {
        const char byte = *at;
        if (byte != '"' && byte != '\\' && uchar(byte) >= 0x20)
            continue;
        out.append(run, at - run);
        run = at + 1;
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (byte == '\n')
            out += "\\n";
        else
            out += "\\u00" + QByteArray(1, byte).toHex();
    }
    out.append(run, end - run);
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
