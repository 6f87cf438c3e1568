pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

UITextNumber {
    id: root

    property int digits: 2
    property real digitHeight: 72

    implicitWidth: digits * digitHeight * 0.7
    implicitHeight: digitHeight

    // Unseen, for whatever reads the screen's texts, at the size of the digits that show it.
    Text { anchors.fill: parent; text: root.text; textFormat: Text.PlainText; font.pixelSize: root.digitHeight; color: "transparent" }
    Row {
        anchors.centerIn: parent
        height: root.digitHeight

        Repeater {
            model: root.digits

            Picture {
                required property int index

                objectName: "digit" + index
                width: height * 0.7
                height: root.digitHeight
            }
        }
    }
}
