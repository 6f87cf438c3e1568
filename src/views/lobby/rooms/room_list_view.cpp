/*
 * Turns the choice of a lobby into rows, from remembered rooms, from those that came with the
 * lobby, or from a new request. Either way handleListRoomResponse stores the rooms before it asks
 * for rows, because setUpRow reads them back from that store.
 */
#include "views/lobby/rooms/room_list_view.h"

#include "core/log_manager.h"
#include "views/lobby/rooms/room_item_view.h"

namespace {
constexpr double outsideX = 900;
} // namespace

RoomListView::RoomListView() : SlidingListView("RoomItemView", outsideX) {}

void RoomListView::onActivated()
{
    SlidingListView::onActivated();
    if (status->phase() == ListStatus::Loading) // the reply went unheard while the view was inactive
        RequestRoomApi();
}

void RoomListView::OnLobbyChange(const RoomLobby& lobby)
{
    LogManager::LogNormal("OnLobbyChange " + lobby.lobbyId);
    roomListApi.reset();
    showRows(0);
    // Choosing the same lobby again makes this false, which forces a new request and so refreshes
    // its rooms.
    const bool isAnother = std::exchange(currentLobby, lobby.lobbyId) != lobby.lobbyId;
    const QList<Room> known = m_roomsOfLobby.value(lobby.lobbyId, lobby.lstRoom);
    if (isAnother && !known.isEmpty())
        handleListRoomResponse(known);
    else
        RequestRoomApi();
}

void RoomListView::RequestRoomApi()
{
    status->showLoading();
    roomListApi.emplace(this, &RoomListView::handleListRoomResponse);
    roomListApi->sendRequest(*currentLobby);
}

void RoomListView::handleListRoomResponse(const QList<Room>& rooms)
{
    m_roomsOfLobby.insert(*currentLobby, rooms);
    status->showLoaded(rooms.size());
    // Lists of 5 and then 3 rooms start at 0 and 5, so the second opens on an odd row.
    currentIndex = std::exchange(m_roomsShown, m_roomsShown + int(rooms.size()));
    showRows(int(rooms.size()));
}

void RoomListView::setUpRow(QQuickItem* row, int index)
{
    static_cast<RoomItemView*>(row)->Setup(currentIndex + index, m_roomsOfLobby[*currentLobby].at(index));
}
