import QtQuick
import Portal.Ui
import Portal.Social

MailContentView {
    anchors.fill: parent

    SubContentTitleViewLayout {
        id: subTitle
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: implicitHeight
    }
    MailViewLayout {
        anchors { fill: parent; topMargin: subTitle.height + Theme.gap }
    }
}
