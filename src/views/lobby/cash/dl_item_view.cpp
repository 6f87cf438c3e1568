/*
 * Shows one agent in a row and turns clicks on its buttons into events for the list that owns it.
 * The click handlers are connected once and read `data` at the click, so a row bound again to
 * another agent reports the new one.
 */
#include "views/lobby/cash/dl_item_view.h"

#include "network/user.h"
#include "ui/links.h"

// {0} stands for the shop and {1} for the player. With no daily_name, a location of "Shop A|Hanoi"
// gives the region "Hanoi" and leaves "Shop A" for bind to put in {0}; a location without a bar is
// all region, and only the player's line remains.
QString DLItemView::nameMarkup(const DLI0_Response& agent, QString* region)
{
    const QString player = "<color=#eaff00>Nhân vật: {1}</color>";
    *region = agent.location;
    if (!agent.daily_name.isEmpty())
        return "<color=#ffa800>{0}</color>\n" + player;
    if (agent.location.contains(u'|')) {
        *region = agent.location.section(u'|', 1, 1);
        return "<color=#ffa800>{0}</color>\n" + player;
    }
    return player;
}

void DLItemView::onCreated()
{
    btnJoinClan->onClick.add(this, [this] { onJoin.fire(data.daily_id); });
    btnOrder->onClick.add(this, [this] { onOrder.fire(data.daily_id, data.displayName); });
    btnTransfer->onClick.add(this, [this] { onTransfer.fire(data.daily_id, data.displayName); });
    btnPage->onClick.add(this, [this] { OpenUrlStatic::ApplicationOpenURL(data.fbLink); });
    Node::onCreated();
}

void DLItemView::bind(const DLI0_Response& agent, int index)
{
    data = agent;
    lblNumber->setText(QString::number(index + 1));
    QString region;
    const QString pattern = nameMarkup(agent, &region);
    // Without a bar, section returns the whole location, but the pattern then has no {0} to show
    // it.
    const QString shop = agent.daily_name.isEmpty() ? agent.location.section(u'|', 0, 0) : agent.daily_name;
    lblName->setMarkup(pattern, shop, agent.displayName);
    lblRegion->setText(region);
    lblPhone->setText(agent.phone2);
    const std::optional<User>& user = loggedInUser();
    // Joining is offered only to a logged-in player who has no clan yet.
    btnJoinClan->setVisible(user && user->clan_name.isEmpty());
    btnPage->setVisible(!agent.fbLink.isEmpty());
    // Each row's buttons by its position, for the driver and the tests.
    const QString n = QString::number(index);
    btnJoinClan->setObjectName("agentJoin" + n);
    btnTransfer->setObjectName("agentTransfer" + n);
    btnOrder->setObjectName("agentOrder" + n);
    btnPage->setObjectName("agentPage" + n);
}
