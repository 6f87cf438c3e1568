// The registry through which features open each other's popups and pages by name.
//
//     Screens::add<ProfileView>("profile", [](ProfileView& view, const std::any&) { view.ShowTab(0); });
//     Screens::open("profile");
#pragma once

#include "engine/layouts.h"
#include "engine/singleton.h"

#include <any>

class UIButton;

class Screens : public Singleton<Screens> {
public:
    using Opener = std::function<void(const std::any& argument)>;

    static void add(const QString& name, Opener open) { Instance().m_openers.insert(name, std::move(open)); }

    // The view is made from its layout, hidden, when it is first needed. It lies above every scene and is kept for the
    // run; names that share a view class share the view.
    template <class View>
    static void add(const QString& name, std::function<void(View&, const std::any& argument)> open)
    {
        Instance().m_viewTypes.insert(name, &View::staticMetaObject);
        add(name, [open = std::move(open)](const std::any& argument) { open(raise<View>(), argument); });
    }

    // For a test that needs a build without that screen.
    static void remove(const QString& name) { Instance().m_openers.remove(name); }
    static bool has(const QString& name) { return Instance().m_openers.contains(name); }
    static QStringList names() { return Instance().m_openers.keys(); }
    // False when nothing is registered under the name. Every screen opens soundly without an argument too.
    static bool open(const QString& name, const std::any& argument = {});
    // Hide the kept view of one name, or of all, at once.
    static void close(const QString& name);
    static void closeAll();

    // Makes the button open the screen, or hides it when there is no such screen.
    static void bind(UIButton* button, const QString& name, std::any argument = {});

    // The kept view of that class, if it has been made.
    template <class View>
    static View* made()
    {
        return static_cast<View*>(Instance().m_views.value(&View::staticMetaObject).data());
    }

private:
    template <class View>
    static View& raise()
    {
        return *static_cast<View*>(raise(View::staticMetaObject));
    }
    static QQuickItem* raise(const QMetaObject& type);

    QMap<QString, Opener> m_openers;
    QHash<QString, const QMetaObject*> m_viewTypes;
    QHash<const QMetaObject*, QPointer<QQuickItem>> m_views;
};

// A screen's argument, or the fallback when it got none of that type.
template <class T>
T argumentOr(const std::any& argument, T fallback = {})
{
    const T* value = std::any_cast<T>(&argument);
    return value ? *value : fallback;
}
