// Asking for memory ahead of its use. The drawing between frames pushes the sea's items out of the caches; a step that
// asks for every item's memory at once has it come back together rather than one item after another.
#pragma once

#include <QtQuick/private/qquickitem_p.h>

#include <cstddef>

namespace fish {

inline void prefetchLines(const void* object, std::size_t size)
{
    constexpr std::size_t line = 64;
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t at = 0; at < size; at += line)
        __builtin_prefetch(bytes + at, 1);
}

// What moving an item reads and writes of Qt's part of it: its place, size and flags.
inline void prefetchItem(const QQuickItem* item)
{
    prefetchLines(QQuickItemPrivate::get(item), sizeof(QQuickItemPrivate));
}

// Its scale, turn and opacity, and the layer that a move asks after, which Qt keeps apart from the rest; asked for once
// the rest has been asked for, since where they lie is read from it.
inline void prefetchLooks(const QQuickItem* item)
{
    const QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    if (d->extra.isAllocated())
        prefetchLines(&d->extra.value(), sizeof(QQuickItemPrivate::ExtraData));
}

} // namespace fish
