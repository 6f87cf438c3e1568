/*
 * Keeps the choice in one number, currentEventIndex, and redraws title, picture and buttons from
 * it. Numbers up to totalMainEvent are built-in events, and higher ones are known only from the
 * banner list. That list is requested at each activation, so an event can be chosen before its
 * data has come: ShowEventData covers the wait, and OnEventResponse calls it again. The rules and
 * the honour board share the popup, and showing one hides the other.
 */
#include "views/lobby/social/events/event_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/tracking_events.h"
#include "hub/top_manager.h"
#include "platform/http.h"
#include "ui/language_manager.h"
#include "ui/pictures/image_loader.h"
#include "views/common/banner_event_view.h"
#include "views/common/rankings/ranking_boards.h"
#include "views/common/tables/statistics_address.h"
#include "views/lobby/social/events/event_boards.h"

void EventView::AwakeView()
{
    for (QQuickItem* child : mainEventList->childItems()) {
        if (auto* toggle = qobject_cast<Toggle*>(child)) {
            // Events are numbered from 1 by the order of the toggles in the layout, so reordering
            // them there changes which event each one opens. Children that are not toggles take no
            // number.
            const int event = int(mainEvents.size()) + 1;
            toggle->onClick.add(this, [this, event] { ShowEvent(event); });
            mainEvents.append(toggle);
        }
    }
    customEvents.itemClickCallback.add(this, &EventView::OnEventSelected);
    btnTabTheLe->onClick.add(this, [this] {
        objTheLe->setVisible(true);
        objVinhDanh->setVisible(false);
    });
    btnTabHonor->onClick.add(this, &EventView::BtnVinhDanhClicked);
    btnTabWinningStrick->onClick.add(
        this, [this] { showBoard(RankingBoards::TopTX(), RankingBoards::TopTXTab::winningStreaks); });
    btnTabLosingStrick->onClick.add(
        this, [this] { showBoard(RankingBoards::TopTX(), RankingBoards::TopTXTab::losingStreaks); });
    btnTabMail->onClick.add(this, [] { TopManager::ShowMail(); });
    btnTabMail->setVisible(Screens::has(ScreenName::mail));
    // The position in this list is the tab that the button opens, so the order must match the
    // board's tabs.
    const QList<Toggle*> titles{btnTabThienHoang, btnTabDiaHoang, btnTabNhanHoang};
    for (int i = 0; i < titles.size(); ++i)
        titles[i]->onClick.add(this, [this, i] { showBoard(RankingBoards::TopTDN(), i); });
}

void EventView::onActivated()
{
    UIPopUp::onActivated();
    TrackingEvents::Instance().Track("Open Event", true);
    start(RequestEvents());
}

void EventView::ShowEvent(int index)
{
    currentEventIndex = index == 0 ? events::DefaultEventIndex : index;
    if (!isVisible())
        ShowDialog();
    ShowEventData();
    selectRules();
}

void EventView::ShowTopDayTX(int index)
{
    // This has to come first: it ends in selectRules, which returns to the rules panel and makes
    // the streak buttons visible. The lines after it then switch to the board.
    ShowEvent(events::TXDuDayIndex);
    Toggle* tab = index == 1 ? btnTabWinningStrick.get() : btnTabLosingStrick.get();
    tab->setOn(true);
    showBoard(RankingBoards::TopTX(),
              index == 1 ? RankingBoards::TopTXTab::winningStreaks : RankingBoards::TopTXTab::losingStreaks);
}

Routine EventView::RequestEvents()
{
    const HttpResponse reply = co_await Http::get(statisticsAddress(ServerConfigs::LobbyBanner + QString("{token}")));
    if (!reply.ok()) {
        // The banners of an earlier reply stay in use after a failure.
        LogManager::LogError("Events: " + reply.error);
        co_return;
    }
    // A reply without rows changes nothing.
    if (const std::optional<QList<EventEntity>> rows = BannerEventView::rowsOf(reply.body))
        OnEventResponse(*rows);
}

void EventView::OnEventResponse(const QList<EventEntity>& list)
{
    m_banners = list;
    m_hasBanners = true;
    QList<EventEntity> custom;
    // Ids 12, 14, 15 leave the rows 15, 14. Event 12 gets no row but is still found through
    // m_banners, which supplies its time and picture.
    for (const EventEntity& event : list)
        if (event.event_id > events::totalMainEvent)
            custom.prepend(event); // the newest on top
    customEvents.replace(custom);
    // The list may bring the time and picture of the event on show. selectRules is not called, so
    // a player who is reading a board stays there.
    ShowEventData();
}

void EventView::OnEventSelected(const EventEntity& event, int)
{
    currentEventIndex = event.event_id;
    ShowEventData();
    selectRules();
}

// The pointer leads into m_banners, so it must not be kept beyond the next reply, which replaces
// the list. It is null for an event without a banner.
const EventEntity* EventView::bannerOf(int event) const
{
    const auto found = std::ranges::find(m_banners, event, &EventEntity::event_id);
    return found == m_banners.end() ? nullptr : &*found;
}

void EventView::ShowEventData()
{
    markSelected();
    if (currentEventIndex <= events::totalMainEvent)
        return ShowMainEvent();
    if (const EventEntity* event = bannerOf(currentEventIndex))
        return ShowCustomEvent(*event);
    // A custom event that the list does not hold, once the list is known, gives way to the default one.
    if (m_hasBanners) {
        currentEventIndex = events::DefaultEventIndex;
        // The first call ran with the custom number, so the default event's toggle has yet to be
        // turned on.
        markSelected();
        ShowMainEvent();
        return;
    }
    // Reached only for a custom event before the first list is known; the loading sign stands in
    // until OnEventResponse draws again.
    lblName->setText({});
    lblInfo->setText({});
    lblNoRules->setVisible(false);
    imgTheLe->setVisible(false);
    objLoading->setVisible(true);
}

void EventView::ShowMainEvent()
{
    lblName->setText(LanguageManager::LoadKey(events::nameKeyOf(currentEventIndex)));
    const EventEntity* banner = bannerOf(currentEventIndex);
    lblInfo->setText(banner ? banner->item.time : QString());
    // There are no rules of our own: the banner list's picture, or a word that there is none.
    const bool hasPicture = banner && !banner->item.images.isEmpty();
    lblNoRules->setVisible(!hasPicture);
    imgTheLe->setVisible(false);
    // Without a picture no load is started whose callback would hide the sign, so it must not be
    // shown.
    objLoading->setVisible(hasPicture);
    if (hasPicture)
        start(ImageLoader::HTTPLoadAvatarRawImage(imgTheLe.get(), banner->item.images,
                                                  {this, [this] { objLoading->setVisible(false); }}));
}

void EventView::ShowCustomEvent(const EventEntity& event)
{
    lblName->setText(event.item.sub_title);
    lblInfo->setText(event.item.title + " · " + event.item.time);
    lblNoRules->setVisible(false);
    imgTheLe->setVisible(false);
    objLoading->setVisible(true);
    start(ImageLoader::HTTPLoadAvatarRawImage(imgTheLe.get(), event.item.images,
                                              {this, [this] { objLoading->setVisible(false); }}));
}

void EventView::markSelected()
{
    // i + 1 is the numbering given in AwakeView. A number beyond the toggles, as for a custom
    // event, turns them all off.
    for (int i = 0; i < mainEvents.size(); ++i)
        mainEvents[i]->setOn(i + 1 == currentEventIndex);
}

// Goes back to the rules and picks the buttons that suit the event: 5 gets the two streak buttons,
// and mail where that screen exists, 6 gets the three titles, and any other gets the single
// honours button.
void EventView::selectRules()
{
    btnTabTheLe->setOn(true);
    objTheLe->setVisible(true);
    objVinhDanh->setVisible(false);
    const bool isStreaks = currentEventIndex == events::TXDuDayIndex;
    const bool isTitles = currentEventIndex == events::XDThienDiaNhanIndex;
    btnTabHonor->setVisible(!isStreaks && !isTitles);
    btnTabWinningStrick->setVisible(isStreaks);
    btnTabLosingStrick->setVisible(isStreaks);
    btnTabMail->setVisible(isStreaks && Screens::has(ScreenName::mail));
    for (Toggle* title : {btnTabThienHoang.get(), btnTabDiaHoang.get(), btnTabNhanHoang.get()})
        title->setVisible(isTitles);
}

void EventView::BtnVinhDanhClicked()
{
    const std::optional<events::EventBoard> eventBoard = events::boardOf(currentEventIndex);
    objTheLe->setVisible(false);
    objVinhDanh->setVisible(true);
    board->setVisible(eventBoard.has_value());
    lblNoBoard->setVisible(!eventBoard);
    // The same panel serves showBoard, which hides the tabs, so they have to be brought back here.
    board->setTabsShown(true);
    if (eventBoard)
        board->showBoard(eventBoard->board, eventBoard->tab);
}

// Serves the buttons that each stand for one tab. The caller names the board, so boardOf and
// currentEventIndex play no part.
void EventView::showBoard(const WebBoard& shown, int tab)
{
    objTheLe->setVisible(false);
    objVinhDanh->setVisible(true);
    board->setVisible(true);
    lblNoBoard->setVisible(false);
    board->setTabsShown(false); // the streak and title buttons choose
    board->showBoard(shown, tab);
}
