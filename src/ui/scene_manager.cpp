#include "ui/scene_manager.h"

#include "core/ienumerator_helper.h"
#include "engine/art_provider.h"
#include "engine/widgets/drawn_at_size.h"
#include "engine/widgets/plate.h"
#include "ui/layers.h"

namespace {

// Shown for a moment, with nothing drawn meanwhile, the tree lays its texts out, and the pictures that will show when
// it does are drawn on threads while the scene before it still shows. Those drawn for nothing are let go once the
// scene has shown.
void drawAheadIn(QQuickItem* holder)
{
    holder->setVisible(true);
    for (const DrawnAtSize* drawn : holder->findChildren<DrawnAtSize*>()) {
        if (drawn->isVisible())
            drawn->drawAhead();
    }
    holder->setVisible(false);
}

void forgetDrawnAhead()
{
    if (ArtProvider* art = ArtProvider::current())
        art->forgetDrawnAhead();
    if (PlateProvider* plates = PlateProvider::current())
        plates->forgetDrawnAhead();
}

Routine forgetDrawnAheadSoon()
{
    co_await seconds(1);
    forgetDrawnAhead();
}

} // namespace

void SceneManager::prepare(const QString& name)
{
    if (const QString layout = Instance().m_layouts.value(name); !layout.isEmpty())
        layouts::prepare(layout);
}

bool SceneManager::buildAhead(const QString& name)
{
    SceneManager& self = Instance();
    if (self.m_ahead && self.m_ahead->name == name && self.m_ahead->root)
        return true;
    const QString layout = self.m_layouts.value(name);
    const QMetaObject* type = self.m_types.value(name);
    if (!type || !layouts::isPrepared(layout))
        return false;
    self.takeAhead({});
    forgetDrawnAhead();
    QQuickItem* layer = layerItem(Layer::Scene);
    // Inside the layer, so that what the tree lays out is laid out at the size that it is shown in.
    auto* holder = new QQuickItem(layer);
    holder->setVisible(false);
    holder->setSize(layer->size());
    Ahead ahead{.name = name, .holder = holder};
    IncomeMessageProcessor& income = IncomeMessageProcessor::Instance();
    income.DeferPushes(&ahead.pushes);
    ahead.root = layouts::instantiate(layout, *type, holder);
    Node::buildAheadIn(ahead.root);
    income.DeferPushes(nullptr);
    drawAheadIn(holder);
    self.m_ahead = std::move(ahead);
    return true;
}

QQuickItem* SceneManager::takeAhead(const QString& name)
{
    std::optional<Ahead> ahead = std::exchange(m_ahead, std::nullopt);
    if (!ahead || !ahead->holder)
        return nullptr;
    QQuickItem* root = ahead->root;
    if (ahead->name != name || !root) {
        Node::destroyTree(ahead->holder);
        return nullptr;
    }
    QQuickItem* layer = layerItem(Layer::Scene);
    root->setParent(layer);
    root->setParentItem(layer);
    delete ahead->holder.data();
    // Where the scene would have been made, it now starts to listen.
    IncomeMessageProcessor::Instance().RegisterPushes(std::move(ahead->pushes));
    Node::bringToLife(root);
    IEnumeratorHelper::Instance().start(forgetDrawnAheadSoon());
    return root;
}

bool SceneManager::load(const QString& name)
{
    if (!has(name))
        return false;
    SceneManager& self = Instance();
    Node::destroyTree(self.m_active);
    self.m_activeName = name;
    QQuickItem* ahead = self.takeAhead(name);
    self.m_active = ahead ? ahead : self.m_factories[name](layerItem(Layer::Scene));
    self.onLoaded.fire(name);
    return true;
}
