import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaTimeSheet {
    id: sheet

    implicitWidth: 4 * 30
    implicitHeight: 7 * 30

    Grid {
        anchors.fill: parent
        columns: 4
        flow: Grid.TopToBottom
        rows: 7
        spacing: 4

        Repeater {
            model: sheet.marks

            Rectangle {
                required property bool modelData

                width: 26
                height: 26
                radius: 13
                color: modelData ? Theme.alert : Theme.text
                border { width: 2; color: Theme.goldLine }
            }
        }
    }
}
