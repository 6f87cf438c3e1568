// The lobby's carousel of event banners, from the statistics web API. Touching one opens that event, or the login for a
// visitor. Until banners arrive, and when there are none, the layout's default picture shows.
#pragma once

#include "engine/pool.h"
#include "network/evn.h"
#include "ui/view_base.h"
#include "ui/widgets/scroll_snap.h"
#include "views/common/banner_event_item_view.h"

class BannerEventView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // The rows of the web's answer that can be read; nothing when it is not an object with "rows".
    static std::optional<QList<EventEntity>> rowsOf(const QByteArray& body);

protected:
    void onActivated() override;

private:
    Routine requestBanners();
    void clear();
    void ShowEvents(const QList<EventEntity>& events);
    void OnBannerClicked(int eventId);

    Ref<ScrollSnap> pagingScrollView{this, "scrollSnap"};
    Ref<> objDefaultItem{this, "bannerDefault"};
    Pool<BannerEventItemView> eventObjects;
    bool isRequested = false;
};
