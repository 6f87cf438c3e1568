import QtQuick
import Portal.Ui

SubContentTitleView {
    objectName: "subTitleView"
    implicitWidth: 480
    implicitHeight: 52

    Plate { anchors.fill: parent; radius: height / 2; lineColor: Theme.goldLine }
    Label {
        objectName: "subTitle"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        size: 26
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
}
