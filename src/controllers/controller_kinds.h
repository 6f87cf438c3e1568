// Every kind of reply and push that the program's controllers understand, with the shape of its record. A controller
// declared with a service code as a template argument adds itself before main, so whatever checks the client against
// its messages covers a new game without a list to keep.
#pragma once

#include "core/json.h"

#include <vector>

struct ControllerKind {
    QString code; // lower case
    int type{};
    bool isPush{};
    // The JSON text of a record in which every text is set, every optional is present and every list and map has
    // one item, so that each member of any depth shows in it.
    QByteArray (*example)(){};
};

class ControllerKinds {
public:
    static const std::vector<ControllerKind>& all() { return list(); }

    template <class Record>
    static bool add(const char* code, int type, bool isPush)
    {
        list().push_back({QString::fromLatin1(code).toLower(), type, isPush, [] {
                              Record record{};
                              fill(record, 0);
                              return json::serialize(record);
                          }});
        return true;
    }

private:
    static std::vector<ControllerKind>& list()
    {
        static std::vector<ControllerKind> kinds;
        return kinds;
    }

    // A record that holds itself stops growing a few levels down.
    template <class T>
    static void fill(T& value, int depth)
    {
        if constexpr (std::is_same_v<T, QString>) {
            value = QStringLiteral("text");
        } else if constexpr (json::detail::Optional<T>) {
            if (depth < 4)
                fill(value.emplace(), depth + 1);
        } else if constexpr (json::detail::Record<T>) {
            boost::mp11::mp_for_each<json::detail::Members<T>>(
                [&](auto member) { fill(value.*member.pointer, depth + 1); });
        } else if constexpr (json::detail::Map<T>) {
            if (depth < 4)
                fill(value[QStringLiteral("key")], depth + 1);
        } else if constexpr (requires { value.push_back(typename T::value_type{}); }) {
            if (depth < 4) {
                value.push_back(typename T::value_type{});
                fill(value.back(), depth + 1);
            }
        }
    }
};
