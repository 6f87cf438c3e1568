// The events page of the game server: the events' titles, the rules of the chosen one, and its honour table by
// period.
#pragma once

#include "controllers/api/evn.h"
#include "engine/widgets/toggle.h"
#include "ui/lists/content_management.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/social/events/new_event_title_view.h"
#include "views/lobby/social/events/new_event_top_item_view.h"

class NewEventView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int maxPeriods = 4;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void requestEvents();
    void OnEventResponse(const QList<NewEventEntity>& events);
    void OnEventTitleSelected(const NewEventEntity& event, int index);
    void UpdateSelectedTime(const QStringList& periods);
    void OnSelectedTime(int period);
    void OnBtnTopHornorClicked();
    void showRules(bool isShown);
    // The columns of the chosen event's honour table: one for each heading, every one when it names none.
    int shownColumns() const;

    ContentManagement<NewEventEntity, NewEventTitleView> titles{this, "newEventTitles"};
    Ref<> objEventContent{this, "newEventContent"};
    Ref<Toggle> toggleTheLe{this, "newEventRules"};
    Ref<Toggle> toggleHonours{this, "newEventHonours"};
    Ref<> TheLeContent{this, "newEventRulesPanel"};
    Ref<> TopHornorContent{this, "newEventHonoursPanel"};
    Ref<Label> txtEventTitle{this, "newEventTitle"};
    Ref<Label> txtEventTime{this, "newEventTime"};
    Ref<Label> txtEventTarget{this, "newEventTarget"};
    Ref<Label> txtEventContent{this, "newEventText"};
    Ref<Label> txtTopHornorText{this, "honourHeading"};
    Refs<Label> txtListTopHornorTitle{this, "honourColumn"};
    Ref<> objColumns{this, "honourColumns"};
    Refs<Toggle> lstSelectTime{this, "period"};
    ContentManagement<EVN2_Response, NewEventTopItemView> honours{this, "honourRows"};

    GetNewEventApi getEventApi{this, &NewEventView::OnEventResponse};
    NewEventTopHonorApi newEventTopHonorApi{this};

    std::optional<NewEventEntity> selectedEvent;
    QString txtTimeSelected; // the period chosen, empty for an event without periods
};
