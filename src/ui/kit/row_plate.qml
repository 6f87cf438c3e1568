// The ground of a list's row.
import QtQuick
import Portal.Ui

Rectangle {
    property bool lit: false

    anchors.fill: parent
    radius: 10
    color: lit ? Theme.violet : Theme.row
}
