import QtQuick
import Portal.Ui

WebViewPopup {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        title: Lang.t("WEB_PAGE_TITLE")
        height: 460

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88; source: "emoji/🌐" }
            Label { objectName: "webHost"; width: parent.width; color: Theme.ice; align: Text.AlignHCenter }
            Label { objectName: "webStatus"; width: parent.width; wrap: true; align: Text.AlignHCenter }
            Button {
                objectName: "openInBrowser"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "primary"
                text: Lang.t("WEB_PAGE_OPEN")
            }
        }
    }
}
