#include "ui/scene_manager.h"

#include "ui/layers.h"

void SceneManager::prepare(const QString& name)
{
    if (const QString layout = Instance().m_layouts.value(name); !layout.isEmpty())
        layouts::prepare(layout);
}

bool SceneManager::load(const QString& name)
{
    if (!has(name))
        return false;
    SceneManager& self = Instance();
    Node::destroyTree(self.m_active);
    self.m_activeName = name;
    self.m_active = self.m_factories[name](layerItem(Layer::Scene));
    self.onLoaded.fire(name);
    return true;
}
