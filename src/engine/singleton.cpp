/*
 * Keeps a stack of destroy actions, pushed by remember as singletons are made and run from the top
 * by destroyAll.
 */
#include "engine/singleton.h"

#include "engine/layouts.h"
#include "engine/node.h"
#include "engine/stage.h"

namespace singletons {
namespace {

std::vector<Action>& destructors()
{
    static std::vector<Action> list;
    return list;
}

} // namespace

void destroyAll()
{
    if (Stage* stage = Singleton<Stage>::existing())
        Node::silenceTree(stage->canvas());
    while (!destructors().empty()) {
        const Action destroy = std::move(destructors().back());
        // Taken off the list before it runs: a destructor that uses a singleton for the first time
        // pushes a new action, which this loop then runs too.
        destructors().pop_back();
        destroy();
    }
}

void detail::remember(Action destroy)
{
    destructors().push_back(std::move(destroy));
}

QQuickItem* detail::place(const QMetaObject& type, int layer, QQuickItem* (*make)())
{
    QQuickItem* parent = Stage::Instance().layer(layer);
    if (layouts::exists(type.className()))
        return layouts::instantiate(type.className(), parent);
    QQuickItem* item = make();
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

void detail::bringToLife(QQuickItem* item)
{
    Node::bringToLife(item);
}

} // namespace singletons
