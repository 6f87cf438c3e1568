import QtQuick
import Portal.Ui

Picture {
    width: 40
    height: 40
    anchors.centerIn: parent
    source: "emoji/🪙"
}
