/*
 * Compiles QML files from the resources and makes item trees from them. A requested name is
 * reduced to a key, the key finds a URL in an index, and the component made from that URL stays
 * cached for later calls. prepare() fills the cache ahead of time, while instantiate() uses what
 * it finds there or compiles on the spot. The create functions then bring the finished tree to
 * life, which instantiate() leaves to its caller.
 */
#include "engine/layouts.h"

#include "engine/stage.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

namespace layouts {
namespace {

struct Library : Singleton<Library> {
    QHash<QString, QPointer<QQmlComponent>> components;
    int instantiating = 0;
};

// Reduces class names and file names to one form: "game::LoginView" and "login_view" both become
// "loginview".
QString keyOf(const QString& name)
{
    return name.section(u"::"_qs, -1).remove(u'_').toLower();
}

const QHash<QString, QUrl>& files()
{
    // The resources are walked on the first call alone; later calls only search the hash.
    static const QHash<QString, QUrl> index = [] {
        QHash<QString, QUrl> found;
        QDirIterator walk(":/qt/qml/Portal", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo file = walk.nextFileInfo();
            if (found.contains(keyOf(file.baseName())))
                qFatal("Two layouts are named %s", qPrintable(file.fileName()));
            // filePath() starts with ":/", so the prefix turns ":/qt/qml/Portal/a.qml" into the
            // URL "qrc:/qt/qml/Portal/a.qml".
            found.insert(keyOf(file.baseName()), QUrl("qrc" + file.filePath()));
        }
        return found;
    }();
    return index;
}

QQuickItem* instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties)
{
    // While the count is above zero, Node::componentComplete() does not bring nodes to life, as
    // the caller does that for the whole tree. It is a count and not a flag because completing one
    // layout may instantiate another, whose end must not clear the outer one's mark.
    ++Library::Instance().instantiating;
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(Stage::Instance().qml().rootContext()));
    if (!item)
        qFatal("A layout does not load: %s", qPrintable(component.errorString()));
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    item->setParentItem(parent);
    // Set between beginCreate() and completeCreate(), so completion handlers already see the
    // parent and these values.
    component.setInitialProperties(item, properties);
    component.completeCreate();
    --Library::Instance().instantiating;
    return item;
}

} // namespace

bool exists(const QString& name)
{
    return files().contains(keyOf(name));
}

void prepare(const QString& name)
{
    // The cache holds QPointers, so a component that has been deleted reads as null and is made
    // again.
    if (Library::Instance().components.value(name) || !exists(name))
        return;
    QQmlEngine& engine = Stage::Instance().qml();
    Library::Instance().components.insert(
        name, new QQmlComponent(&engine, files()[keyOf(name)], QQmlComponent::Asynchronous, &engine));
}

bool isPrepared(const QString& name)
{
    const QPointer<QQmlComponent> component = Library::Instance().components.value(name);
    return component && component->isReady();
}

QQuickItem* instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties)
{
    QPointer<QQmlComponent> component = Library::Instance().components.value(name);
    if (!component || component->isLoading()) {
        if (!exists(name))
            qFatal("There is no layout named %s", qPrintable(name));
        // A layout that is still compiling from prepare() is waited for: Qt's loader finishes the same work.
        if (component)
            component->deleteLater();
        QQmlEngine& engine = Stage::Instance().qml();
        component = new QQmlComponent(&engine, files()[keyOf(name)], &engine);
        Library::Instance().components.insert(name, component);
    }
    return instantiate(*component, parent, properties);
}

bool isInstantiating()
{
    return Library::Instance().instantiating > 0;
}

QQuickItem* instantiate(const QString& name, const QMetaObject& type, QQuickItem* parent, const QVariantMap& properties)
{
    QQuickItem* item = instantiate(name, parent, properties);
    if (!type.cast(item))
        qFatal("The root of the layout %s is not a %s", qPrintable(name), type.className());
    return item;
}

QQuickItem* create(const QString& name, const QMetaObject& type, QQuickItem* parent, const QVariantMap& properties)
{
    QQuickItem* item = instantiate(name, type, parent, properties);
    Node::bringToLife(item);
    return item;
}

QQuickItem* createFromText(const QByteArray& qml, QQuickItem* parent)
{
    QQmlComponent component(&Stage::Instance().qml());
    component.setData(qml, QUrl("qrc:/text.qml"));
    QQuickItem* item = instantiate(component, parent, {});
    Node::bringToLife(item);
    return item;
}

} // namespace layouts
