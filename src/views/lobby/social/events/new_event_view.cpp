/*
 * Asks for the events at each activation, then chooses the first one that arrives and shows its
 * rules. The honour table is asked for only on demand: by its toggle, by a period, or by its list
 * raising OnLoadData. selectedEvent and txtTimeSelected carry the choice from the title and period
 * clicks to that request, so both must be set before it is sent.
 */
#include "views/lobby/social/events/new_event_view.h"

void NewEventView::AwakeView()
{
    titles->OnLoadData.add(this, &NewEventView::requestEvents);
    getEventApi.handlerError.add(this, [this](const ErrorMessage& error) {
        handleErrorMessage(getEventApi.code(), getEventApi.type(), error);
        titles->showFailed();
    });
    titles.itemClickCallback.add(this, &NewEventView::OnEventTitleSelected);
    honours.follow(newEventTopHonorApi);
    // Runs as each row is bound, so that the rows have as many columns as the headings above them.
    honours.OnBindChildView.add(this, [this](NewEventTopItemView* row, const EVN2_Response&, int) {
        row->setProperty("shownColumns", shownColumns());
    });
    newEventTopHonorApi.handlerError.add(this, [this](const ErrorMessage& error) {
        handleErrorMessage(newEventTopHonorApi.code(), newEventTopHonorApi.type(), error);
    });
    honours->OnLoadData.add(this, &NewEventView::OnBtnTopHornorClicked);
    toggleTheLe->onClick.add(this, [this] { showRules(true); });
    toggleHonours->onClick.add(this, &NewEventView::OnBtnTopHornorClicked);
    // i is captured by value, so each toggle keeps its own period number after the loop.
    for (int i = 0; i < lstSelectTime.size(); ++i)
        lstSelectTime[i]->onClick.add(this, [this, i] { OnSelectedTime(i); });
}

void NewEventView::onActivated()
{
    UIPopUp::onActivated();
    requestEvents();
}

void NewEventView::requestEvents()
{
    // Hidden until a reply with events arrives; an empty or failed one leaves it hidden.
    objEventContent->setVisible(false);
    titles->DespawnAll();
    titles->showLoading();
    getEventApi.sendRequest();
}

void NewEventView::OnEventResponse(const QList<NewEventEntity>& events)
{
    titles.replace(events);
    if (events.isEmpty())
        return;
    objEventContent->setVisible(true);
    // The first event goes the same way as a clicked one, so its title is marked and the page
    // filled.
    OnEventTitleSelected(events.first(), 0);
}

void NewEventView::OnEventTitleSelected(const NewEventEntity& event, int index)
{
    // Stored first, as shownColumns() below reads the headings from it.
    selectedEvent = event;
    // Child i stands for the event at position() + i, not for event i: with a position of 3, child
    // 2 is event 5.
    for (int i = 0; i < titles->childs().size(); ++i)
        static_cast<NewEventTitleView*>(titles->childs()[i])->setChosen(titles->position() + i == index);
    showRules(true);
    txtTopHornorText->setText(event.topName);
    txtEventTitle->setText(event.name);
    // Our headings, over the server's own plain texts.
    txtEventTime->setMarkup("<color=#FEA005>{0}</color>\n{1}", "Thời gian", event.eventTime);
    txtEventTarget->setMarkup("<color=#FEA005>{0}</color>\n{1}", "Đối tượng", event.target);
    txtEventContent->setMarkup("<color=#FEA005>{0}</color>\n{1}", "Nội dung", event.content);
    for (int i = 0; i < txtListTopHornorTitle.size(); ++i)
        txtListTopHornorTitle[i]->setText(event.tableName.value(i));
    objColumns->setProperty("shownColumns", shownColumns());
    UpdateSelectedTime(event.timeFilter);
}

int NewEventView::shownColumns() const
{
    // Three headings give 3 columns, seven are cut to 5, and none gives all 5.
    const qsizetype headings = selectedEvent ? selectedEvent->tableName.size() : 0;
    return headings > 0 ? int(std::min<qsizetype>(headings, NewEventTopItemView::columns))
                        : NewEventTopItemView::columns;
}

// Makes the first period the chosen one without asking for honours; the next request takes it from
// txtTimeSelected. With two periods, toggles 0 and 1 are visible and those after them hidden.
void NewEventView::UpdateSelectedTime(const QStringList& periods)
{
    txtTimeSelected = periods.value(0, QStringLiteral(""));
    for (int i = 0; i < lstSelectTime.size(); ++i) {
        lstSelectTime[i]->setVisible(i < periods.size());
        lstSelectTime[i]->setText(periods.value(i));
        lstSelectTime[i]->setOn(i == 0);
    }
}

void NewEventView::OnSelectedTime(int period)
{
    if (!selectedEvent)
        return;
    txtTimeSelected = selectedEvent->timeFilter.value(period);
    OnBtnTopHornorClicked();
}

void NewEventView::showRules(bool isShown)
{
    // Both toggles and both panels are set from one flag, so one side shows at a time.
    toggleTheLe->setOn(isShown);
    toggleHonours->setOn(!isShown);
    TheLeContent->setVisible(isShown);
    TopHornorContent->setVisible(!isShown);
}

void NewEventView::OnBtnTopHornorClicked()
{
    if (!selectedEvent)
        return;
    showRules(false);
    honours->DespawnAll();
    honours->showLoading();
    newEventTopHonorApi.sendRequest(selectedEvent->id, txtTimeSelected);
}
