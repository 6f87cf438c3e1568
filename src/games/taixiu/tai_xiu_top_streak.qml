import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Taixiu

TaiXiuTopStreak {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        id: frame

        title: Lang.t("TX_STREAK_TITLE")
        width: 1100
        height: 690

        Row {
            id: tabs
            spacing: Theme.gap

            Tab { objectName: "streakWins"; width: 220; icon: "emoji/🔥"; text: Lang.t("TX_WIN_STREAK") }
            Tab { objectName: "streakLosses"; width: 220; icon: "emoji/❄️"; text: Lang.t("TX_LOSE_STREAK") }
            Tab { objectName: "streakRules"; width: 180; icon: "emoji/📖"; text: Lang.t("TX_STREAK_RULES") }
        }
        Button {
            objectName: "period"
            x: parent.width - width
            width: 300
            height: Theme.touch

            Label { objectName: "periodText"; x: Theme.gap; width: parent.width - 2 * Theme.gap; height: parent.height; size: Theme.textSmall; align: Text.AlignHCenter }
        }
        Label { objectName: "streakTitle"; y: Theme.touch + 4; width: parent.width; height: 36; size: Theme.textBody; bold: true; color: Theme.gold; align: Text.AlignHCenter }
        DataTableLayout { objectName: "table"; anchors { fill: parent; topMargin: Theme.touch + 44 } }
        Panel {
            objectName: "rules"
            anchors { fill: parent; topMargin: Theme.touch + Theme.gap }
            visible: false

            Label { x: Theme.margin; y: Theme.margin; width: parent.width - 2 * Theme.margin; wrap: true; size: Theme.textBody; text: Lang.t("TX_STREAK_RULES_TEXT") }
        }
        Panel {
            objectName: "periodPicker"
            x: parent.width - width
            y: Theme.touch + 4
            width: 360
            height: picks.height + 2 * Theme.gap
            visible: false

            Column {
                id: picks
                x: Theme.gap
                y: Theme.gap
                spacing: 6

                Repeater {
                    model: 6

                    Button {
                        required property int index

                        objectName: "periodChoice" + index
                        width: 336
                        height: 64
                        size: Theme.textSmall
                    }
                }
            }
        }
    }
}
