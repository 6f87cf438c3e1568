pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Tulinh

TuLinhStatsView {
    id: view

    readonly property var gates: [["BCT_DRAGON", "🐉"], ["BCT_KYLIN", "🦄"], ["BCT_TURTLE", "🐢"], ["BCT_PHOENIX", "🦚"]]

    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("BCT_STATS_TITLE")
        width: 900
        height: 520

        Column {
            anchors.fill: parent
            spacing: 8

            Row {
                Item { width: 330; height: 48 }
                Label { width: 170; height: 48; text: Lang.t("BCT_STATS_WIN"); size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter; fit: true }
                Label { width: 170; height: 48; text: Lang.t("BCT_STATS_LOSE"); size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter; fit: true }
                Label { width: 170; height: 48; text: Lang.t("BCT_STATS_RATE"); size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter; fit: true }
            }
            Repeater {
                model: 4

                Item {
                    id: line

                    required property int index

                    width: 840
                    height: 72

                    RowPlate {}
                    Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "emoji/" + view.gates[line.index][1] }
                    Label { x: 72; width: 250; height: parent.height; text: Lang.t(view.gates[line.index][0]); bold: true; fit: true }
                    Label { objectName: "win" + line.index; x: 330; width: 170; height: parent.height; color: Theme.success; bold: true; align: Text.AlignHCenter; text: "0" }
                    Label { objectName: "lose" + line.index; x: 500; width: 170; height: parent.height; color: Theme.alert; bold: true; align: Text.AlignHCenter; text: "0" }
                    Label { objectName: "rate" + line.index; x: 670; width: 170; height: parent.height; color: Theme.gold; bold: true; align: Text.AlignHCenter }
                }
            }
        }
        Spinner { objectName: "loading"; anchors.centerIn: parent; visible: false }
    }
}
