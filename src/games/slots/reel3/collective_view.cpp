#include "games/slots/reel3/collective_view.h"

#include "core/string_class.h"
#include "engine/catmull_rom.h"
#include "engine/geometry.h"
#include "ui/theme_color.h"

void CollectiveView::updateView(Money reward, int count)
{
    totalItem = count;
    // Formatted again only for another reward: every spin gives each meter its reward anew.
    if (std::exchange(m_reward, reward) != reward || m_formatted.isEmpty()) {
        m_formatted = StringClass::FormatFormMoney(reward);
        m_gain = "+" + m_formatted;
    }
    const QString& money = m_formatted;
    const QString received = count < size() ? m_gain : m_receivedMoney;
    // A spin usually changes neither, and their texts need not be laid out again.
    const bool isChanged = money != m_money || received != m_receivedMoney;
    m_money = money;
    m_receivedMoney = received;
    if (isChanged)
        emit shownChanged();
}

void CollectiveView::updatePriceView(Money reward)
{
    if (const QString money = StringClass::FormatFormMoney(reward); std::exchange(m_money, money) != money)
        emit shownChanged();
}

void CollectiveView::UpdateCollectiveView()
{
    countItem = totalItem;
    light(0, totalItem, true);
    light(totalItem, size(), false);
}

int CollectiveView::litCount() const
{
    int lit = 0;
    for (int icon = 0; icon < size(); ++icon)
        lit += lstIcon[icon]->property("isLit").toBool() ? 1 : 0;
    return lit;
}

void CollectiveView::onCreated()
{
    Node::onCreated();
    readIcons();
}

void CollectiveView::readIcons()
{
    // Only light() sets the icons, so what they show is read from them once, as the meter is made: every spin lights
    // each meter anew, and a property asked for by name is looked up each time.
    m_lit.resize(size());
    for (int icon = 0; icon < size(); ++icon)
        m_lit[icon] = lstIcon[icon]->property("isLit").toBool();
    m_litColour = themeColor("gold");
}

void CollectiveView::light(int from, int to, bool isLit)
{
    if (m_lit.size() != size())
        readIcons();
    // The colour is written with the mark rather than bound to it: a binding ran a script for each icon lit or put out.
    static const QColor unlitColour = QColor::fromString("#40ffffff");
    for (int icon = std::max(0, from); icon < std::min(to, size()); ++icon) {
        if (std::exchange(m_lit[icon], isLit) != isLit) {
            lstIcon[icon]->setProperty("isLit", isLit);
            lstIcon[icon]->setProperty("color", isLit ? m_litColour : unlitColour);
        }
    }
}

std::shared_ptr<const CatmullRom> CollectiveView::jumpBetween(QPointF from, QPointF to, int resolution)
{
    for (const Jump& known : m_jumps) {
        if (known.from == from && known.to == to)
            return known.curve;
    }
    // Each cell of the reels to each icon of the meter: no more than that are kept.
    constexpr qsizetype kept = 9 * 10;
    if (m_jumps.size() >= kept)
        m_jumps.removeFirst();
    QList<QPointF> jump{from, (from + to) / 2 + QPointF(0, jumpHeight), to};
    m_jumps.append({from, to, std::make_shared<const CatmullRom>(std::move(jump), resolution)});
    return m_jumps.last().curve;
}

void CollectiveView::settle()
{
    m_effect.stop();
    m_isFull = false;
    emit shownChanged();
    UpdateCollectiveView();
}

Routine CollectiveView::IeMoveItemToCollective(QPointer<CollectiveView> meter, QPointer<QQuickItem> item,
                                               PoolBase* pool)
{
    const auto drop = [&] {
        if (item)
            pool->despawn(item);
    };
    if (!meter || !item) {
        drop();
        co_return;
    }
    if (meter->size() < meter->countItem) {
        --meter->countItem;
        drop();
        co_return;
    }
    const bool isFull = meter->totalItem == meter->size();
    co_await seconds(flightWait);
    if (!meter || !item) {
        drop();
        co_return;
    }
    QQuickItem* icon = meter->lstIcon[std::max(0, meter->countItem - 1)];
    if (icon && item->parentItem()) {
        const QPointF from = localPosition(item);
        const QPointF to = positionIn(icon, item->parentItem());
        tween::PathOptions straight;
        straight.facing = false;
        co_await tween::path(item, meter->jumpBetween(from, to, straight.resolution), jumpTime, straight);
        if (item)
            co_await tween::scaleTo(item, shrunk, shrinkTime).ease(Ease::Linear);
    }
    drop();
    if (!meter) {
        co_return;
    }
    if (meter->totalItem == meter->countItem) {
        meter->countItem = std::min(meter->countItem, meter->size());
        meter->light(0, meter->countItem, true);
    }
    if (!isFull) {
        co_return;
    }
    meter->totalItem = meter->countItem = 0;
    meter->m_isFull = true;
    meter->light(0, meter->size(), false);
    emit meter->shownChanged();
    meter->m_effect = meter->after(effectTime, [meter] {
        if (meter) {
            meter->m_isFull = false;
            emit meter->shownChanged();
        }
    });
}
