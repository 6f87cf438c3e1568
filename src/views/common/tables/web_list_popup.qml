import QtQuick
import Portal.Ui
import Portal.Views

WebListPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1060
        height: 680

        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { id: firstTab; objectName: "tab0"; width: 240 }
            Tab { objectName: "tab1"; width: 240 }
            Tab { objectName: "tab2"; width: 240 }
            Tab { objectName: "tab3"; width: 240 }
        }
        WebTableLayout { anchors { fill: parent; topMargin: firstTab.visible ? Theme.touch + Theme.gap : 0 } }
    }
}
