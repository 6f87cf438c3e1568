import QtQuick
import Portal.Ui
import Portal.Views

MiniChat {
    id: root

    property int lineCount: 6

    objectName: "miniChat"
    implicitWidth: 320
    implicitHeight: lines.height + Theme.gap

    Rectangle { objectName: "miniChatPlate"; anchors.fill: parent; radius: Theme.radius; color: Theme.dim; visible: root.hasLines }
    Column {
        id: lines
        objectName: "chatContent"
        anchors.centerIn: parent
        width: root.width - 2 * Theme.gap

        Repeater {
            model: root.lineCount

            MiniGameChatItemLayout {
                required property int index

                objectName: "line" + index
                height: 32
                wrap: false
                clip: true
            }
        }
    }
}
