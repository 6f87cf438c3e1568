import QtQuick
import Portal.Ui
import Portal.Slots

SelectLineView {
    id: root

    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        objectName: "dialogPopup"
        title: Lang.t("SLOT_CHOOSE_LINES")
        width: 940
        height: 420

        Column {
            spacing: Theme.gap

            Grid {
                columns: 10
                spacing: 10

                Repeater {
                    model: 20
                    Tab {
                        required property int index
                        objectName: "line" + (index + 1)
                        exclusive: false
                        width: 76
                        height: 64
                        text: index + 1
                        size: Theme.textBody
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Button { objectName: "allLines"; width: 150; text: Lang.t("SLOT_LINES_ALL"); size: Theme.textSmall }
                Button { objectName: "noLines"; width: 150; text: Lang.t("SLOT_LINES_NONE"); size: Theme.textSmall }
                Button { objectName: "oddLines"; width: 150; text: Lang.t("SLOT_LINES_ODD"); size: Theme.textSmall }
                Button { objectName: "evenLines"; width: 150; text: Lang.t("SLOT_LINES_EVEN"); size: Theme.textSmall }
                Button { objectName: "acceptLines"; width: 170; kind: "primary"; text: Lang.t("SLOT_LINES_ACCEPT"); size: Theme.textSmall }
            }
        }
    }
}
