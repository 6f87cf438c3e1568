pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

PayableView {
    id: root

    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        title: Lang.t("SLOT_PAYTABLE")
        width: 1000
        height: 640

        // What the symbols pay.
        Grid {
            visible: root.pageIndex === 0
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 40
            rowSpacing: 4
            Repeater {
                model: root.pays
                Row {
                    id: pay
                    required property var modelData
                    spacing: 14
                    height: 56
                    Picture { width: 50; height: 50; source: pay.modelData.picture }
                    Label { width: 340; anchors.verticalCenter: parent.verticalCenter; size: Theme.textSmall; color: Theme.goldLight
                        text: "3: ×" + pay.modelData.three + "   4: ×" + pay.modelData.four + "   5: ×" + pay.modelData.five }
                }
            }
        }
        Label {
            visible: root.pageIndex === 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 70
            width: parent.width
            align: Text.AlignHCenter
            size: Theme.textSmall
            color: Theme.muted
            text: Lang.t("SLOT_PAY_TIMES")
        }

        // The special symbols.
        Column {
            visible: root.pageIndex === 1
            spacing: 18
            Repeater {
                model: root.specials
                Row {
                    id: special
                    required property var modelData
                    spacing: 20
                    Picture { width: 70; height: 70; source: special.modelData.picture }
                    Label { width: 780; anchors.verticalCenter: parent.verticalCenter; wrap: true; size: Theme.textBody; text: special.modelData.text }
                }
            }
        }

        // The twenty lines, each on a grid of the reels.
        Grid {
            visible: root.pageIndex === 2
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 14
            Repeater {
                model: root.lines
                Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: 170
                    height: 96
                    Rectangle { anchors.fill: parent; radius: 10; color: "#30ffffff" }
                    Label { x: 6; y: 2; size: Theme.textSmall; bold: true; color: Theme.gold; text: line.index + 1 }
                    Grid {
                        x: 30
                        y: 10
                        columns: 5
                        spacing: 4
                        Repeater {
                            model: 15
                            Rectangle {
                                required property int index
                                width: 22
                                height: 22
                                radius: 4
                                color: line.modelData[index % 5] === Math.floor(index / 5) ? Theme.gold : "#40ffffff"
                            }
                        }
                    }
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            Button { objectName: "pagePrev"; width: 120; icon: "emoji/◀️"; interactable: root.pageIndex > 0 }
            Label { width: 100; anchors.verticalCenter: parent.verticalCenter; align: Text.AlignHCenter; text: (root.pageIndex + 1) + " / " + root.pageCount }
            Button { objectName: "pageNext"; width: 120; icon: "emoji/▶️"; interactable: root.pageIndex < root.pageCount - 1 }
        }
    }
}
