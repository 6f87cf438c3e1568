// Maps records that are declared with BOOST_DESCRIBE_STRUCT to and from JSON.
//
// Members may be bool, integers, enums, floating-point numbers, QString, QByteArray (as UTF-8 text), QJsonValue, other
// records, and QList,
// std::vector, std::optional or QMap<QString, ...> of these. They are written in declared order; a null QString is
// JSON null and "" is the empty text. An absent or null member keeps its default, and unknown keys are ignored.
// A record with `void afterRead(const QJsonObject&)` gets a last look at what it was read from. A member whose name
// ends in "_" goes by the name without it, for keys such as "slots" that Qt keeps for itself.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

namespace json {

// Any JSON text, also a bare number or string; blank text is null. Undefined when it is not JSON.
QJsonValue parseValue(const QByteArray& text);

namespace detail {

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = std::is_same_v<T, QMap<QString, typename T::mapped_type>>;
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// Numbers and texts convert into each other where nothing is lost, as servers are loose about the two.
bool readScalar(const QJsonValue& value, bool& target);
bool readScalar(const QJsonValue& value, qint64& target);
bool readScalar(const QJsonValue& value, double& target);
bool readScalar(const QJsonValue& value, QString& target);
bool readScalar(const QJsonValue& value, QByteArray& target);

void writeText(QByteArray& out, const QString& text);
void writeText(QByteArray& out, const QByteArray& utf8);
void writeReal(QByteArray& out, double number, bool singlePrecision);
void writeValue(QByteArray& out, const QJsonValue& value);
void separate(QByteArray& out);

constexpr QLatin1StringView keyOf(const char* name)
{
    const qsizetype length = qsizetype(std::char_traits<char>::length(name));
    return QLatin1StringView(name, length > 1 && name[length - 1] == '_' ? length - 1 : length);
}

// Each member's key as it is written, with the comma before it from the second on: made once for each record.
template <class T>
const auto& keysOf()
{
    static const auto keys = [] {
        std::array<QByteArray, boost::mp11::mp_size<Members<T>>::value> made;
        [[maybe_unused]] std::size_t index = 0;
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            const QLatin1StringView key = keyOf(member.name);
            made[index] = (index ? ",\"" : "\"") + QByteArray(key.data(), key.size()) + "\":";
            ++index;
        });
        return made;
    }();
    return keys;
}

} // namespace detail

// False when a value does not fit its member; `badKey` then names the member, such as "app.android".
template <class T>
bool read(const QJsonValue& value, T& target, QString* badKey = nullptr)
{
    if (value.isNull() || value.isUndefined())
        return true;
    if constexpr (std::is_same_v<T, QJsonValue>) {
        target = value;
        return true;
    } else if constexpr (requires { detail::readScalar(value, target); }) {
        return detail::readScalar(value, target);
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!detail::readScalar(value, number) || qAbs(number) > std::numeric_limits<T>::max())
            return false;
        target = T(number);
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        qint64 number = 0;
        if (!detail::readScalar(value, number) || qint64(T(number)) != number)
            return false;
        target = T(number);
        return true;
    } else if constexpr (detail::Optional<T>) {
        return read(value, target.emplace(), badKey);
    } else if constexpr (detail::Record<T>) {
        const QJsonObject object = value.toObject();
        bool ok = value.isObject();
        boost::mp11::mp_for_each<detail::Members<T>>([&](auto member) {
            if (!ok || read(object.value(detail::keyOf(member.name)), target.*member.pointer, badKey))
                return;
            ok = false;
            if (badKey) {
                const QString key = detail::keyOf(member.name);
                badKey->prepend(badKey->isEmpty() ? key : key + u'.');
            }
        });
        if constexpr (requires { target.afterRead(object); }) {
            if (ok)
                target.afterRead(object);
        }
        return ok;
    } else if constexpr (detail::Map<T>) {
        const QJsonObject object = value.toObject();
        target.clear();
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            if (!read(entry.value(), target[entry.key()], badKey))
                return false;
        }
        return value.isObject();
    } else {
        const QJsonArray array = value.toArray();
        target.clear();
        for (const QJsonValue element : array) {
            typename T::value_type item{};
            if (!read(element, item, badKey))
                return false;
            target.push_back(std::move(item));
        }
        return value.isArray();
    }
}

template <class T>
void write(QByteArray& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Written in place: a request of a few numbers, such as a shot's, would otherwise make a text of each.
        char digits[24];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), qint64(value)).ptr;
        out.append(digits, end - digits);
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::writeReal(out, value, std::is_same_v<T, float>);
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        detail::writeText(out, value);
    } else if constexpr (std::is_convertible_v<T, QJsonValue>) {
        detail::writeValue(out, value);
    } else if constexpr (detail::Optional<T>) {
        value ? write(out, *value) : void(out += "null");
    } else if constexpr (detail::Record<T>) {
        out += '{';
        [[maybe_unused]] const auto& keys = detail::keysOf<T>();
        [[maybe_unused]] std::size_t index = 0;
        boost::mp11::mp_for_each<detail::Members<T>>([&](auto member) {
            out += keys[index++];
            write(out, value.*member.pointer);
        });
        out += '}';
    } else if constexpr (detail::Map<T>) {
        out += '{';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            detail::separate(out);
            detail::writeText(out, entry.key().isNull() ? "" : entry.key());
            out += ':';
            write(out, entry.value());
        }
        out += '}';
    } else {
        out += '[';
        for (const auto& item : value) {
            detail::separate(out);
            write(out, item);
        }
        out += ']';
    }
}

// Takes out the member `key` of the object that `objectText` holds, when its value is a JSON text, and gives that text
// as UTF-8 bytes; null takes its place in `objectText`. A JSON text inside another is read here straight from the
// bytes, where Qt would build it character by character. Nothing, and `objectText` untouched, unless the object has
// that member once, as a text that is well-formed, with no escaped key beside it; Qt then reads it as usual.
std::optional<QByteArray> takeTextMember(QByteArray& objectText, QLatin1StringView key);

// Whether reading a T fills the T and does nothing else: no record in it has an afterRead, which may do more. One
// nested more than a few levels deep counts as one that may, since a record can hold itself.
template <class T, int Depth = 0>
constexpr bool readsOnlyItself()
{
    if constexpr (Depth > 8) {
        return false;
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray> || std::is_same_v<T, QJsonValue>) {
        return true;
    } else if constexpr (detail::Optional<T>) {
        return readsOnlyItself<typename T::value_type, Depth + 1>();
    } else if constexpr (detail::Record<T>) {
        if constexpr (requires(T & record, const QJsonObject& object) { record.afterRead(object); }) {
            return false;
        } else {
            bool isPure = true;
            boost::mp11::mp_for_each<detail::Members<T>>([&](auto member) {
                using Member = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
                isPure = isPure && readsOnlyItself<Member, Depth + 1>();
            });
            return isPure;
        }
    } else if constexpr (detail::Map<T>) {
        return readsOnlyItself<typename T::mapped_type, Depth + 1>();
    } else if constexpr (requires { typename T::value_type; }) {
        return readsOnlyItself<typename T::value_type, Depth + 1>();
    } else {
        return true;
    }
}

// Nothing when the value is undefined, as text that is not JSON reads, or does not fit the record; null gives the
// default record.
template <class T>
std::optional<T> fromValue(const QJsonValue& value)
{
    std::optional<T> record(std::in_place);
    if (value.isUndefined() || !read(value, *record))
        record.reset();
    return record;
}

// Nothing when the text is not JSON or does not fit the record. Blank text and "null" give the default record.
template <class T>
std::optional<T> parse(const QByteArray& text)
{
    return fromValue<T>(parseValue(text));
}

template <class T>
QByteArray serialize(const T& value)
{
    QByteArray out;
    out.reserve(256); // most requests fit, and grow no further
    write(out, value);
    return out;
}

} // namespace json
