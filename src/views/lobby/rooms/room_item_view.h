// One row of the room list.
#pragma once

#include "engine/widgets/label.h"
#include "network/rol.h"

// Shows one room in four labels and exposes the row's parity to the layout, so that alternate rows
// can look different.
class RoomItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEven MEMBER m_isEven NOTIFY changed)

public:
    void Setup(int index, const Room& room)
    {
        txtRoomId->setText(QString::number(room.roomEntity.roomId));
        txtBet->setText(QString::number(room.roomEntity.minBet));
        txtPlayerNumber->setText(QString::number(room.count));
        txtMoney->setText(QString::number(room.roomEntity.minMoney));
        // The index runs on across lists, so a list may open on an odd row: index 7 gives false.
        m_isEven = index % 2 == 0;
        // Setup writes the member directly, which notifies nobody, so bindings to isEven follow
        // only through this signal.
        emit changed();
    }

signals:
    void changed();

private:
    Ref<Label> txtRoomId{this, "roomId"};
    Ref<Label> txtBet{this, "roomBet"};
    Ref<Label> txtPlayerNumber{this, "roomPlayers"};
    Ref<Label> txtMoney{this, "roomMinMoney"};
    bool m_isEven = true;
};
