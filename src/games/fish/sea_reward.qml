import QtQuick
import Portal.Ui

Label {
    anchors.centerIn: parent
    size: 30
    bold: true
    color: Theme.gold
}
