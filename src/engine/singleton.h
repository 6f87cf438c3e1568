// Services and state that exist once per run of the client: made on first use, kept across scenes.
#pragma once

#include "engine/lifetime.h"

#include <QPointer>
#include <QQuickItem>

namespace singletons {

// Ends the run: destroys every singleton, the youngest first. The next use starts afresh, which is how tests restart
// the client. Mutable state therefore lives in a Singleton, never in a plain static.
void destroyAll();

namespace detail {
void remember(Action destroy);
QQuickItem* place(const QMetaObject& type, int layer, QQuickItem* (*make)());
void bringToLife(QQuickItem* item);
} // namespace detail

} // namespace singletons

// A node is made from its layout if it has one, on the stage's layer T::layer if it names one. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        if (!existing())
            create();
        return *pointer();
    }

    // The instance if there is one; for destructors, which must not bring a service back.
    static T* existing()
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return isAlive(pointer()) ? pointer().data() : nullptr;
        else
            return pointer();
    }

private:
    static auto& pointer()
    {
        static std::conditional_t<std::is_base_of_v<QObject, T>, QPointer<T>, T*> instance{};
        return instance;
    }

    static void create()
    {
        constexpr bool isNode = std::is_base_of_v<QQuickItem, T>;
        if constexpr (isNode) {
            int layer = 0;
            if constexpr (requires { int(T::layer); })
                layer = int(T::layer);
            const auto make = []() -> QQuickItem* { return new T; };
            pointer() = static_cast<T*>(singletons::detail::place(T::staticMetaObject, layer, make));
        } else {
            pointer() = new T;
        }
        singletons::detail::remember([] {
            T* instance = pointer();
            pointer() = nullptr;
            delete instance;
        });
        if constexpr (isNode)
            singletons::detail::bringToLife(pointer());
    }
};
