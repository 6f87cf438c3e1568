import QtQuick
import Portal.Ui
import Portal.Lobby

BarMenu {
    property alias menuX: panel.x
    property alias menuY: panel.y
    readonly property alias menuHeight: members.height
    default property alias entries: members.data

    anchors.fill: parent

    // Named, so that the entries go to the column and these do not.
    children: [
        UIButton {
            objectName: "closeMenu"
            anchors.fill: parent
            isScaleWhenClicked: false
            visible: false

            Rectangle { anchors.fill: parent; color: Theme.dim }
        },
        SubPanel {
            id: panel
            objectName: "menuPanel"
            visible: false

            Column { id: members; objectName: "members"; spacing: 8 }
        }
    ]
}
