// How a node names the widgets of its layout: `Ref<Label> lblTotal{this, "lblTotal"};`.
//
// The name is the widget's objectName. The nearest match wins. The insides of nested views are searched last, and
// only for a widget that is required.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <vector>

class Node;

// The nearest item of that name and type below the root, or null.
QQuickItem* findItem(QQuickItem* root, const QString& name, const QMetaObject& type, bool insideNestedViews);

template <class T = QQuickItem>
T* findItem(QQuickItem* root, const QString& name)
{
    return static_cast<T*>(findItem(root, name, T::staticMetaObject, true));
}

class RefBase {
public:
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

protected:
    enum class Kind { Required, Optional, Numbered };
    RefBase(Node* owner, const char* name, const QMetaObject& type, Kind kind);
    QQuickItem* at(std::size_t index) const { return index < m_items.size() ? m_items[index].data() : nullptr; }
    std::size_t count() const { return m_items.size(); }

private:
    friend class Node;
    friend QQuickItem* findItem(QQuickItem*, const QString&, const QMetaObject&, bool);
    static bool namesWidgets(const QQuickItem* item);
    void findIn(Node* owner);

    const char* m_name;
    const QMetaObject& m_type;
    Kind m_kind;
    std::vector<QPointer<QQuickItem>> m_items;
};

// A widget that the layout must have; a missing one fails at load, by name.
template <class T = QQuickItem>
class Ref : public RefBase {
public:
    Ref(Node* owner, const char* name) : Ref(owner, name, Kind::Required) {}

    T* get() const { return static_cast<T*>(at(0)); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

protected:
    Ref(Node* owner, const char* name, Kind kind) : RefBase(owner, name, T::staticMetaObject, kind) {}
};

// A widget that a layout may leave out.
template <class T = QQuickItem>
class OptionalRef : public Ref<T> {
public:
    OptionalRef(Node* owner, const char* name) : Ref<T>(owner, name, RefBase::Kind::Optional) {}
};

// The widgets "<name>0", "<name>1" and so on, as far as the layout has them.
template <class T = QQuickItem>
class Refs : public RefBase {
public:
    Refs(Node* owner, const char* name) : RefBase(owner, name, T::staticMetaObject, Kind::Numbered) {}

    int size() const { return int(count()); }
    // Null for an index out of range.
    T* operator[](int index) const { return static_cast<T*>(at(std::size_t(index))); }
    QList<T*> all() const
    {
        QList<T*> items;
        items.reserve(size());
        for (int i = 0; i < size(); ++i)
            items.append((*this)[i]);
        return items;
    }
};
