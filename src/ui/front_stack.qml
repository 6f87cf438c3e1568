import QtQuick
import Portal.Ui

FrontStack {
    anchors.fill: parent
}
