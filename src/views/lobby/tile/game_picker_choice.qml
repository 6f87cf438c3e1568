// A game to tick on the download page.
import QtQuick
import Portal.Ui

CheckBox {
    property alias icon: picture.source

    width: 340
    height: 72
    isOn: true

    Picture { id: picture; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
}
