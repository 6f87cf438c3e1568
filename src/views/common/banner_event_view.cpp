/*
 * Asks the web for the banners on the first activation and turns each readable row into a pooled
 * banner inside the scroll view. An answer that fails or has no rows is logged and leaves the view
 * as it was.
 */
#include "views/common/banner_event_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "network/user.h"
#include "platform/http.h"
#include "ui/scene_manager.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<QList<EventEntity>> BannerEventView::rowsOf(const QByteArray& body)
{
    const QJsonValue document = json::parseValue(body);
    if (!document.isObject() || !document.toObject().contains("rows"))
        return {};
    QList<EventEntity> rows;
    for (const QJsonValue& row : document.toObject().value("rows").toArray()) {
        // An unreadable row is skipped and the others stay: three rows with a broken second one
        // give two banners. A list that ends up empty is still a valid result, unlike the nothing
        // returned above.
        if (EventEntity entity; row.isObject() && json::read(row, entity))
            rows.append(entity);
    }
    return rows;
}

void BannerEventView::onActivated()
{
    ViewBase::onActivated();
    // Set before the request starts and not cleared afterwards, so a view asks once however often
    // it is activated.
    if (!std::exchange(isRequested, true)) {
        clear();
        start(requestBanners());
    }
}

Routine BannerEventView::requestBanners()
{
    const HttpResponse reply = co_await Http::get(serverConfigs().APIDomain + ServerConfigs::LobbyBanner);
    if (!reply.ok()) {
        LogManager::LogError("Lobby banners: " + reply.error);
        co_return;
    }
    if (const std::optional<QList<EventEntity>> rows = rowsOf(reply.body))
        ShowEvents(*rows);
    else
        LogManager::LogError("Lobby banners: the answer has no rows");
}

void BannerEventView::clear()
{
    eventObjects.despawnAll();
}

void BannerEventView::ShowEvents(const QList<EventEntity>& events)
{
    clear();
    objDefaultItem->setVisible(events.isEmpty());
    pagingScrollView->setVisible(!events.isEmpty());
    for (int i = 0; i < events.size(); ++i) {
        BannerEventItemView* banner = eventObjects.spawn(pagingScrollView->pageContainer());
        banner->setObjectName("banner" + QString::number(i));
        banner->InitData(events[i], {this, &BannerEventView::OnBannerClicked});
    }
    pagingScrollView->GoToScreen(0);
}

void BannerEventView::OnBannerClicked(int eventId)
{
    // The login is looked up at the touch, so logging in after the banners came counts. A
    // visitor's touch does nothing unless the lobby is the active scene.
    if (loggedInUser())
        TopManager::ShowEvents(eventId);
    else if (auto* lobby = SceneManager::active<Lobby>())
        lobby->showLogin();
}
