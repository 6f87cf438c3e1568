// Darkens and blocks whatever lies behind a popup.
import QtQuick
import Portal.Ui

Rectangle {
    anchors.fill: parent
    color: Theme.dim

    Blocker {}
}
