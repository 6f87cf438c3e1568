/*
 * Loads the lobbies once, shows them as toggles in a sliding list, and announces the selected one.
 * Each new answer selects the first row again.
 */
#include "views/lobby/rooms/lobby_list_view.h"

#include "engine/widgets/toggle.h"

namespace {
constexpr double outsideX = -280;
} // namespace

LobbyListView::LobbyListView() : SlidingListView("LobbyItemView", outsideX) {}

void LobbyListView::onActivated()
{
    SlidingListView::onActivated();
    // A list that was already received is kept on later showings; an empty one is requested again.
    if (lstLobby.isEmpty())
        requestLobbies();
}

void LobbyListView::requestLobbies()
{
    status->showLoading();
    lobbyApi.sendRequest("XDG");
}

void LobbyListView::handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage)
{
    status->showFailed();
    SlidingListView::handleErrorMessage(code, type, errorMessage);
}

void LobbyListView::handleListLobbyResponse(const LBL0_Response& response)
{
    txtOnline->setText(QString::number(response.online));
    lstLobby = response.data;
    status->showLoaded(lstLobby.size());
    // Without the reset, a reload with row 0 selected would not announce the new first lobby. It
    // must precede showRows, whose setUpRow makes the selection.
    currentLobby.reset();
    showRows(int(lstLobby.size()));
}

void LobbyListView::setUpRow(QQuickItem* row, int index)
{
    auto* entry = static_cast<Toggle*>(row);
    entry->setObjectName(QString("lobby%1").arg(index));
    entry->setProperty("index", index);
    entry->setText(lstLobby[index].lobbyName);
    entry->setOn(index == 0);
    // A row can be set up again for a reload, and an old handler would otherwise fire beside the
    // new one.
    entry->onClick.clear();
    entry->onClick.add(this, [this, index] { ChangeLobbySelected(index); });
    if (index == 0)
        ChangeLobbySelected(index);
}

void LobbyListView::ChangeLobbySelected(int index)
{
    // exchange stores the new index and returns the old one, so both are compared in one step.
    if (std::exchange(currentLobby, index) != index)
        onLobbyChange.fire(lstLobby[index]);
}
