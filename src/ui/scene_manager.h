// The scenes that are compiled into the program, and the one that is showing.
#pragma once

#include "core/network/income_message_processor.h"
#include "engine/layouts.h"
#include "engine/singleton.h"

class SceneManager : public Singleton<SceneManager> {
public:
    using Factory = std::function<QQuickItem*(QQuickItem* parent)>;

    // With the name of its layout, a scene can be prepared.
    static void add(const QString& name, Factory factory, const QString& layout = {})
    {
        Instance().m_factories.insert(name, std::move(factory));
        Instance().m_layouts.insert(name, layout);
        Instance().m_types.remove(name);
    }
    template <class Root>
    static void add(const QString& name)
    {
        add(
            name, [](QQuickItem* parent) { return layouts::create<Root>(parent); }, Root::staticMetaObject.className());
        Instance().m_types.insert(name, &Root::staticMetaObject);
    }
    static bool has(const QString& name) { return Instance().m_factories.contains(name); }

    // Compiles the scene's layout in the background, for a load that is coming.
    static void prepare(const QString& name);
    // Once prepare() has compiled it, builds the scene's tree out of sight, not yet brought to life and deaf to pushes,
    // so that its load takes only the rest. For a wait in which nothing moves: the building holds up the frames. False
    // while the layout is compiling, or for a scene without one; true once built.
    static bool buildAhead(const QString& name);

    // Destroys the scene that is showing and makes the named one. False, and no change, for an unknown name.
    static bool load(const QString& name);

    static QString activeName() { return Instance().m_activeName; }
    // The root of the scene that is showing, if it is a T or implements the interface T.
    template <class T = QQuickItem>
    static T* active()
    {
        QQuickItem* root = Instance().m_active;
        return isAlive(root) ? dynamic_cast<T*>(root) : nullptr;
    }

    Event<QString> onLoaded;

private:
    // The tree built ahead, if its scene is the named one; any other is thrown away.
    QQuickItem* takeAhead(const QString& name);

    struct Ahead {
        QString name;
        QPointer<QQuickItem> holder; // hidden, the size of the scene's layer
        QPointer<QQuickItem> root;
        IncomeMessageProcessor::PendingPushes pushes;
    };

    QHash<QString, Factory> m_factories;
    QHash<QString, const QMetaObject*> m_types;
    std::optional<Ahead> m_ahead;
    QHash<QString, QString> m_layouts;
    QString m_activeName;
    QPointer<QQuickItem> m_active;
};
