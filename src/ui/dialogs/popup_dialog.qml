import QtQuick
import Portal.Ui

PopupDialog {
    anchors.fill: parent
    visible: false

    Dimmer {}
    MessageBox {}
}
