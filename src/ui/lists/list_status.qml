import QtQuick
import Portal.Ui

ListStatus {
    id: root

    property string emptyText: Lang.t("LIST_EMPTY")
    property string emptyIcon: "emoji/📭"

    readonly property bool failed: phase === ListStatus.Failed

    objectName: "listStatus"
    anchors.fill: parent

    // Keeps the message readable over rows that are left from an earlier load.
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.panelBottom; opacity: 0.92; visible: root.failed }
    Spinner { objectName: "listLoading"; anchors.centerIn: parent; visible: root.phase === ListStatus.Loading }
    Column {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.gap
        spacing: Theme.gap
        visible: root.failed || (root.phase === ListStatus.Empty && root.emptyText !== "")

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            source: root.failed ? "emoji/📡" : root.emptyIcon
            visible: root.height >= 240
        }
        Label {
            objectName: root.failed ? "listFailed" : "listEmpty"
            width: parent.width
            text: root.failed ? Lang.t("LIST_FAILED") : root.emptyText
            color: Theme.muted
            size: 22
            wrap: true
            align: Text.AlignHCenter
        }
        Item {
            width: parent.width
            height: Theme.touch
            visible: root.failed

            Button { objectName: "retry"; anchors.centerIn: parent; text: Lang.t("LIST_RETRY") }
        }
    }
}
