#include "views/lobby/rooms/room_list_view.h"

#include "core/log_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/rooms/room_item_view.h"

namespace {
constexpr double outsideX = 900;
} // namespace

RoomListView::RoomListView() : SlidingListView("RoomItemView", outsideX) {}

void RoomListView::onActivated()
{
    SlidingListView::onActivated();
    if (objLoading->isVisible()) // the reply went unheard while the view was inactive
        RequestRoomApi();
}

void RoomListView::OnLobbyChange(const RoomLobby& lobby)
{
    LogManager::LogNormal("OnLobbyChange " + lobby.lobbyId);
    roomListApi.reset();
    showRows(0);
    const bool isAnother = std::exchange(currentLobby, lobby.lobbyId) != lobby.lobbyId;
    const QList<Room> known = m_roomsOfLobby.value(lobby.lobbyId, lobby.lstRoom);
    if (isAnother && !known.isEmpty())
        handleListRoomResponse(known);
    else
        RequestRoomApi();
}

void RoomListView::RequestRoomApi()
{
    showStatus({});
    objLoading->setVisible(true);
    roomListApi.emplace(this, &RoomListView::handleListRoomResponse);
    roomListApi->sendRequest(*currentLobby);
}

void RoomListView::handleListRoomResponse(const QList<Room>& rooms)
{
    m_roomsOfLobby.insert(*currentLobby, rooms);
    showStatus(rooms.isEmpty() ? LanguageManager::LoadKey("ROOMS_EMPTY") : QString());
    currentIndex = std::exchange(m_roomsShown, m_roomsShown + int(rooms.size()));
    showRows(int(rooms.size()));
}

void RoomListView::handleErrorMessage(const QString&, int, const ErrorMessage&)
{
    showStatus(LanguageManager::LoadKey("ROOMS_FAILED"));
}

void RoomListView::showStatus(const QString& text)
{
    objLoading->setVisible(false);
    lblStatus->setText(text);
}

void RoomListView::setUpRow(QQuickItem* row, int index)
{
    static_cast<RoomItemView*>(row)->Setup(currentIndex + index, m_roomsOfLobby[*currentLobby].at(index));
}
