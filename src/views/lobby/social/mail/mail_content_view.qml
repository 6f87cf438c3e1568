import QtQuick
import Portal.Ui
import Portal.Social

MailContentView {
    anchors.fill: parent

    MailViewLayout {}
}
