// The three ways to a table of service "rom". A refusal ends in a dialog whose button leads back to the lobby.
//
//     RoomEnterApi<XocDiaGamePlayInfo> enterApi{this, &Table::onEntered};
#pragma once

#include "controllers/api/rom.h"
#include "ui/view_base.h"

enum class RoomEntry { Enter = 0, Reconnect = 2, Invited = 4 };

// Reports the error through the view, and then offers the way back.
void reportRefusedEntry(ViewBase& view, RoomEntry entry, const ErrorMessage& error);

// `Table` is the game's record of its table.
template <RoomEntry Entry, class Request, class Table>
class RoomEntryApi : public ApiBaseController<"rom", int(Entry), Request, Table> {
public:
    template <class View, class Handler>
    RoomEntryApi(View* view, Handler onEntered)
        : ApiBaseController<"rom", int(Entry), Request, Table>(
              view, onEntered, [view](const ErrorMessage& error) { reportRefusedEntry(*view, Entry, error); })
    {
    }
};

template <class Table>
using RoomEnterApi = RoomEntryApi<RoomEntry::Enter, ROM0_Request, Table>;
template <class Table>
using RoomReconnectApi = RoomEntryApi<RoomEntry::Reconnect, ROM2_Request, Table>;
template <class Table>
using GetInvitedRoomApi = RoomEntryApi<RoomEntry::Invited, ROM4_Request, Table>;
