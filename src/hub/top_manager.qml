import QtQuick
import Portal.Ui
import Portal.Hub

TopManager {
    anchors.fill: parent

    Rectangle { objectName: "sceneCover"; anchors.fill: parent; color: Theme.night; opacity: 0; visible: false }
}
