// Makes nodes from the QML layouts that are compiled into the program.
//
// A layout is named by its file without the ending; case and underscores do not count, so the class LoginView finds
// login_view.qml. File names are unique across all folders. A broken layout is a fault of the build and is fatal.
#pragma once

#include "engine/node.h"

#include <QVariantMap>

namespace layouts {

bool exists(const QString& name);

// Compiles the layout on Qt's loader thread, so that a later instantiate() finds it ready. An unknown name is ignored.
void prepare(const QString& name);
// Whether prepare() has finished compiling it.
bool isPrepared(const QString& name);

// The tree under the parent, which owns it, not yet brought to life.
QQuickItem* instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties = {});
// The same, its root checked to be a `type`: a layout whose root is not is a fault of the program.
QQuickItem* instantiate(const QString& name, const QMetaObject& type, QQuickItem* parent,
                        const QVariantMap& properties = {});
bool isInstantiating();

// The living tree; properties are set on its root before anything runs.
QQuickItem* create(const QString& name, const QMetaObject& type, QQuickItem* parent, const QVariantMap& properties);

template <class T>
T* create(QQuickItem* parent, const QString& name = T::staticMetaObject.className(), const QVariantMap& properties = {})
{
    return static_cast<T*>(create(name, T::staticMetaObject, parent, properties));
}

// The same from QML text.
QQuickItem* createFromText(const QByteArray& qml, QQuickItem* parent);

} // namespace layouts
