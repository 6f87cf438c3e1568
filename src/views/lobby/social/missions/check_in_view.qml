import QtQuick
import Portal.Ui
import Portal.Social

CheckInView {
    id: root

    anchors.fill: parent

    component Reward: Item {
        property alias icon: picture.source
        property alias labelName: amount.objectName
        property alias color: amount.color

        width: parent.width
        height: 52

        Picture { id: picture; width: 44; height: 44; y: 4 }
        Label { id: amount; x: 56; width: parent.width - x; height: parent.height; bold: true; size: 26 }
    }

    Item {
        objectName: "checkInContent"
        anchors.fill: parent

        Label {
            objectName: "checkInProgress"
            width: root.width
            height: 40
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
        ProgressBar { objectName: "checkInBar"; x: 60; y: 168; width: root.width - 120; height: 16 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 26

            Repeater {
                model: 7

                DayIconViewLayout {
                    required property int index

                    objectName: "day" + index
                    icon: index === 6 ? "emoji/💰" : "emoji/🎁"
                }
            }
        }
        Rectangle {
            y: 196
            width: root.width
            height: root.height - y
            radius: Theme.radius
            color: Theme.row

            Column {
                x: Theme.margin
                y: Theme.gap
                width: parent.width / 2 - Theme.margin

                Reward { icon: "builtin/coin"; labelName: "checkInMoney"; color: Theme.gold }
                Reward { objectName: "checkInMoneyKLine"; icon: "builtin/gem"; labelName: "checkInMoneyK"; color: Theme.ice }
                Reward { objectName: "checkInExtraLine"; icon: "emoji/⭐"; labelName: "checkInExtra"; color: Theme.success }
            }
            Label {
                objectName: "checkInDescription"
                x: parent.width / 2
                y: Theme.gap
                width: parent.width / 2 - Theme.margin
                wrap: true
                color: Theme.muted
            }
            Button {
                objectName: "claimCheckIn"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                width: 300
                kind: root.isClaimGrey ? "normal" : "primary"
                text: Lang.t("MISSIONS_CHECK_IN")
            }
        }
    }
    ListStatusLayout { objectName: "checkInStatus" }
}
