import QtQuick
import Portal.Ui
import Portal.Lobby

TopPanelView {
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 92

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.goldLine }
    }
    Picture { x: Theme.margin; y: 5; width: 120; height: 80; source: "builtin/logo" }
    Item {
        anchors { fill: parent; leftMargin: 160; rightMargin: Theme.margin + Theme.touch + Theme.gap; bottomMargin: 2 }

        TopLoggedViewLayout { objectName: "topLogged"; anchors.fill: parent; visible: false }
        TopNotLoggedViewLayout { objectName: "topNotLogged"; anchors.fill: parent; visible: false }
    }
    Button { objectName: "menu"; x: parent.width - width - Theme.margin; y: 13; icon: "emoji/⚙️" }
}
