import QtQuick
import Portal.Ui

ToggleMenuView {
    default property alias entries: menu.data

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    minSpace: -Theme.touch
    maxSpace: Theme.gap

    children: [
        Column { id: menu; objectName: "menu"; y: Theme.touch + Theme.gap; visible: false; opacity: 0 },
        Button {
            objectName: "toggleMenu"
            radius: Theme.touch / 2

            Item {
                objectName: "plus"
                anchors.fill: parent

                Rectangle { anchors.centerIn: parent; width: 28; height: 4; radius: 2; color: Theme.text }
                Rectangle { anchors.centerIn: parent; width: 4; height: 28; radius: 2; color: Theme.text }
            }
        }
    ]
}
