import QtQuick
import Portal.Ui
import Portal.Social

NewEventTitleView {
    id: root

    height: 72

    RowPlate { lit: root.isChosen || root.pressed }
    Picture { objectName: "newEventIcon"; x: 10; y: 10; width: 52; height: 52; source: "emoji/🎉" }
    Label { objectName: "newEventName"; x: 72; width: root.width - x - 8; height: root.height; bold: true; color: root.isChosen ? Theme.gold : Theme.text }
}
