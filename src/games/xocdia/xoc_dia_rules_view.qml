import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaRulesView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("XOCDIA_RULES_TITLE")
        width: 1000
        height: 640

        ScrollArea {
            anchors.fill: parent

            Label { id: rules; objectName: "rulesText"; width: parent.width; wrap: true; size: Theme.textSmall }
        }
    }
}
