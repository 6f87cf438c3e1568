// The panel of a dialog: title, message and buttons. It grows with the message, which scrolls when it is very long.
import QtQuick
import Portal.Ui

Panel {
    id: root

    property alias title: heading.text
    property alias hasCheckBox: checkBox.visible

    objectName: "dialog"
    anchors.centerIn: parent
    width: 680
    height: column.height + 2 * 28

    Column {
        id: column
        anchors.centerIn: parent
        width: root.width - 2 * 36
        spacing: 16

        Label {
            id: heading
            objectName: "dialogTitle"
            width: parent.width
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
        Rectangle { width: parent.width; height: 2; color: Theme.row }
        ScrollArea {
            width: parent.width
            height: Math.min(content.height, 340)

            Label {
                id: content
                objectName: "dialogContent"
                width: column.width
                height: Math.max(implicitHeight, 100)
                wrap: true
                align: Text.AlignHCenter
            }
        }
        CheckBox {
            id: checkBox
            objectName: "dontShowAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lang.t("DIALOG_DONT_SHOW_AGAIN")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Button { objectName: "cancel"; width: 270; text: Lang.t("ANNOUNCEMENT_CANCEL") }
            Button { objectName: "ok"; width: 270; kind: "primary"; text: Lang.t("ANNOUNCEMENT_CONFIRM_YES") }
        }
    }
}
