pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Social

DailyMissionsView {
    id: root

    anchors.fill: parent

    Item {
        objectName: "dailyContent"
        anchors.fill: parent

        Label {
            objectName: "dailyProgress"
            width: root.width
            height: 36
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
        Item {
            id: bar
            x: 60
            y: 40
            width: root.width - 120
            height: 124

            ProgressBar { objectName: "pointsBar"; y: 40; width: parent.width; height: 16 }
            Repeater {
                model: 20

                DayIconViewLayout {
                    id: slot

                    required property int index
                    property real share: 0

                    objectName: "pointSlot" + index
                    x: slot.share * bar.width - slot.width / 2
                    visible: false
                    icon: "emoji/🎁"
                }
            }
        }
        ListBox {
            objectName: "dailyMissions"
            y: 176
            width: root.width - panel.width - Theme.gap
            height: root.height - y
            emptyText: Lang.t("MISSIONS_EMPTY")
        }
        Rectangle {
            id: panel
            objectName: "giftPanel"
            x: root.width - width
            y: 176
            width: 380
            height: root.height - y
            radius: Theme.radius
            color: Theme.row

            Label {
                objectName: "giftTitle"
                width: parent.width
                height: 48
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }
            ListBox { objectName: "giftRows"; x: Theme.gap; y: 48; width: parent.width - 2 * x; height: parent.height - y - claim.height - 2 * Theme.gap }
            Button {
                id: claim
                objectName: "claimPoint"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                width: parent.width - 2 * Theme.gap
                kind: root.isClaimGrey ? "normal" : "primary"
                text: Lang.t("MISSIONS_CLAIM")
            }
        }
    }
    ListStatusLayout { objectName: "dailyStatus" }
}
