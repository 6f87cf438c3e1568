// Finds the nearest item of a type above another.
#pragma once

#include <QQuickItem>

// Null if there is none.
template <class T>
T* findAncestor(const QQuickItem* item)
{
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (T* found = qobject_cast<T*>(above))
            return found;
    }
    return nullptr;
}
