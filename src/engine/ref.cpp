/*
 * Resolves a node's named references to items of its layout. Each reference enters itself in its
 * owner's list when constructed, and findIn later fills it through findItem, a breadth-first
 * search.
 */
#include "engine/ref.h"

#include "engine/node.h"

QQuickItem* findItem(QQuickItem* root, const QString& name, const QMetaObject& type, bool insideNestedViews)
{
    QList<QQuickItem*> scopes{root};
    for (qsizetype scope = 0; scope < (insideNestedViews ? scopes.size() : 1); ++scope) {
        QList<QQuickItem*> queue = scopes[scope]->childItems();
        for (qsizetype i = 0; i < queue.size(); ++i) {
            QQuickItem* item = queue[i];
            if (item->objectName() == name && type.cast(item))
                return item;
            // A nested view can itself be the match, but its children wait until the whole current
            // scope has been searched.
            if (RefBase::namesWidgets(item))
                scopes.append(item);
            else
                queue.append(item->childItems());
        }
    }
    return nullptr;
}

RefBase::RefBase(Node* owner, const char* name, const QMetaObject& type, Kind kind)
    : m_name(name), m_type(type), m_kind(kind)
{
    owner->m_refs.push_back(this);
}

bool RefBase::namesWidgets(const QQuickItem* item)
{
    const auto* node = qobject_cast<const Node*>(item);
    return node && !node->m_refs.empty();
}

void RefBase::findIn(Node* owner)
{
    const QString name = QString::fromUtf8(m_name);
    if (m_kind == Kind::Numbered) {
        // The count so far is the next suffix, so a layout with name0, name1 and name3 yields two
        // items: the search stops at the first gap.
        while (QQuickItem* item = findItem(owner, name + QString::number(m_items.size()), m_type, false))
            m_items.emplace_back(item);
    } else if (QQuickItem* item = findItem(owner, name, m_type, m_kind == Kind::Required)) {
        m_items.emplace_back(item);
    } else if (m_kind == Kind::Required) {
        qFatal("The layout of %s has no %s named \"%s\"", owner->metaObject()->className(), m_type.className(), m_name);
    }
}
