import QtQuick
import Portal.Social

MailContentView {
    anchors.fill: parent

    MailViewLayout {}
}
