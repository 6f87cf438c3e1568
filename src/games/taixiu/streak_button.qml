// The player's winning or losing streak, as a number and as lamps. It opens the list of the longest ones.
import QtQuick
import Portal.Ui
import Portal.Games

UIButton {
    id: root

    property alias icon: picture.source
    property alias color: lamps.color

    width: 330
    height: 76

    Plate { anchors.fill: parent; topColor: Theme.panelTop; bottomColor: Theme.panelBottom }
    Picture { id: picture; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44 }
    Label { x: 72; y: 8; width: 190; text: root.text; size: 22; bold: true }
    MarkRowLayout { id: lamps; objectName: root.objectName + "Marks"; x: 72; y: 46; count: 9 }
    Label {
        objectName: root.objectName + "Count"
        x: 262
        width: 56
        height: root.height
        size: 34
        bold: true
        color: lamps.color
        align: Text.AlignHCenter
    }
}
