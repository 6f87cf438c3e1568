// One agent.
import QtQuick
import Portal.Ui
import Portal.Cash

DLItemView {
    id: root

    height: 92

    RowPlate {}
    Label { objectName: "agentNumber"; x: 8; width: 44; height: root.height; bold: true; color: Theme.muted; align: Text.AlignHCenter }
    Label { objectName: "agentName"; x: 60; width: 250; height: root.height; size: 22; fit: true }
    Column {
        x: 318
        width: 170
        anchors.verticalCenter: parent.verticalCenter

        Label { objectName: "agentRegion"; width: parent.width; height: 36; size: Theme.textSmall; color: Theme.muted; fit: true }
        Label { objectName: "agentPhone"; width: parent.width; height: 36; size: Theme.textSmall; fit: true }
    }
    Row {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 8

        Button { objectName: "agentPage"; width: Theme.touch; icon: "emoji/🌐" }
        Button { objectName: "agentJoin"; width: 110; size: 20; text: Lang.t("AGENT_JOIN") }
        Button { objectName: "agentOrder"; width: 110; size: 20; text: Lang.t("AGENT_ORDER") }
        Button { objectName: "agentTransfer"; width: 130; size: 20; icon: "emoji/📨"; text: Lang.t("AGENT_TRANSFER") }
    }
}
