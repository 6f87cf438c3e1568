import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyJackpotView {
    id: root

    itemOffset: 80

    Panel { anchors.fill: parent; radius: 18 }
    Label {
        y: 4
        width: root.width
        height: 48
        text: Lang.t("LOBBY_JACKPOTS")
        size: 26
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
    Row {
        x: Theme.gap
        y: 50
        spacing: 6

        Level { objectName: "potLevel0"; text: "★"; isOn: true }
        Level { objectName: "potLevel1"; text: "★★" }
        Level { objectName: "potLevel2"; text: "★★★" }
    }
    ScrollArea {
        id: list

        // The jackpot feed's switch sits in the panel's lower corner: a list that reaches under it scrolls on until its
        // last row is clear of it.
        readonly property real underSwitch: Theme.touch

        objectName: "potList"
        anchors { fill: parent; margins: Theme.gap; topMargin: 124 }
        contentHeight: rows.height + (rows.height > height - underSwitch ? underSwitch : 0)

        Item { id: rows; objectName: "potRows"; width: list.width; height: root.rowCount * root.itemOffset - 8 }
    }
    // Fills the room that a short list leaves.
    Item {
        anchors { fill: list; topMargin: rows.height + Theme.gap }
        visible: height > 110

        Picture { anchors.fill: parent; source: "builtin/glow"; opacity: 0.6 }
        Picture { anchors { fill: parent; margins: 32 } source: "emoji/💰" }
    }

    component Level: Tab { width: (parent.parent.width - 3 * Theme.gap) / 3; size: Theme.textSmall }
}
