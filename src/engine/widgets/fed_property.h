// A property of another item that an item writes as a value of its own changes: a label's text into the text item that
// lays it out, a picture's address into the image that loads it. A binding would run a script at every change, which
// for a label that counts or a picture that a pool gives a new look costs more than the change itself.
#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>

class FedProperty {
public:
    // From now on writes the item's property of that name.
    void feed(QQuickItem* item, const char* name)
    {
        m_item = item;
        m_property = {};
        if (!item)
            return;
        const QMetaObject* type = item->metaObject();
        m_property = type->property(type->indexOfProperty(name));
        if (!m_property.isWritable())
            qWarning("%s has no property \"%s\" to write", type->className(), name);
    }

    // The same for an item that it does not feed yet, which is given the value that it is to show now; false, and
    // nothing done, for the item that it feeds already.
    bool feedAnew(QQuickItem* item, const char* name, const QVariant& now)
    {
        if (item == m_item)
            return false;
        feed(item, name);
        write(now);
        return true;
    }

    QQuickItem* item() const { return m_item; }

    QVariant read() const { return m_item && m_property.isReadable() ? m_property.read(m_item) : QVariant(); }

    void write(const QVariant& value) const
    {
        if (m_item && m_property.isWritable())
            m_property.write(m_item, value);
    }

private:
    QPointer<QQuickItem> m_item;
    QMetaProperty m_property;
};
