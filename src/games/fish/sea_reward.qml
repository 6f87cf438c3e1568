import QtQuick
import Portal.Ui

CountingLabel {
    anchors.centerIn: parent
    size: 30
    bold: true
    color: Theme.gold
}
