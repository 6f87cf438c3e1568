// The feed of recent jackpot wins, laid over the column that it is put on; its switch sits in the corner.
import QtQuick
import Portal.Ui
import Portal.Games

JPPushView {
    id: root

    Panel {
        objectName: "jackpotFeedPanel"
        anchors.fill: parent
        visible: false

        Blocker {}
        Label {
            id: heading
            x: 16
            y: 12
            width: parent.width - 32
            size: Theme.textSmall
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
            text: Lang.t("JACKPOT_FEED_TITLE")
        }
        ScrollArea {
            x: 16
            y: heading.y + heading.height + 8
            width: parent.width - 32
            height: parent.height - y - Theme.touch - 16

            Column { objectName: "jackpotFeedLines"; width: parent.width; spacing: 8 }
        }
    }
    Button {
        objectName: "jackpotFeed"
        x: root.width - width - 10
        y: root.height - height - 10
        width: Theme.touch
        icon: "emoji/📣"
    }
}
