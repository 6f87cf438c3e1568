// The events popup: the built-in events and the custom ones of the banner list, the rules of the chosen one, and the
// honour board that belongs to it.
#pragma once

#include "engine/widgets/toggle.h"
#include "network/evn.h"
#include "ui/lists/content_management.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/web_board_panel.h"
#include "views/lobby/social/events/event_item_view.h"

class EventView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // 0 is the default event.
    void ShowEvent(int index);
    // The Tai Xiu streaks: 1 the winning ones, any other the losing ones.
    void ShowTopDayTX(int index);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Routine RequestEvents();
    void OnEventResponse(const QList<EventEntity>& events);
    void OnEventSelected(const EventEntity& event, int index);
    void ShowEventData();
    void ShowMainEvent();
    void ShowCustomEvent(const EventEntity& event);
    void selectRules();
    void showBoard(const WebBoard& board, int tab);
    void BtnVinhDanhClicked();
    void markSelected();
    const EventEntity* bannerOf(int event) const;

    Ref<> mainEventList{this, "mainEvents"};
    ContentManagement<EventEntity, EventItemView> customEvents{this, "customEvents"};
    Ref<> objTheLe{this, "rulesPanel"};
    Ref<Label> lblName{this, "rulesTitle"};
    Ref<Label> lblInfo{this, "rulesInfo"};
    Ref<Picture> imgTheLe{this, "rulesPicture"};
    Ref<> objLoading{this, "rulesLoading"};
    Ref<Label> lblNoRules{this, "rulesMissing"};
    Ref<> objVinhDanh{this, "honoursPanel"};
    Ref<WebBoardPanel> board{this, "eventBoard"};
    Ref<Label> lblNoBoard{this, "boardMissing"};
    Ref<Toggle> btnTabTheLe{this, "eventRules"};
    Ref<Toggle> btnTabHonor{this, "eventHonours"};
    Ref<Toggle> btnTabWinningStrick{this, "winStreaks"};
    Ref<Toggle> btnTabLosingStrick{this, "loseStreaks"};
    Ref<UIButton> btnTabMail{this, "eventMail"};
    Ref<Toggle> btnTabThienHoang{this, "eventHeaven"};
    Ref<Toggle> btnTabDiaHoang{this, "eventEarth"};
    Ref<Toggle> btnTabNhanHoang{this, "eventPeople"};

    QList<Toggle*> mainEvents;
    QList<EventEntity> m_banners;
    bool m_hasBanners = false;
    int currentEventIndex = 1;
};
