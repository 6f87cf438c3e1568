import QtQuick
import Portal.Ui
import Portal.Lobby

SelectBuyInView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        height: 460
        title: Lang.t("ROOMS_PICK_BUY_IN")

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: 6

                Tab {
                    required property int index

                    objectName: "buyIn" + index
                    width: 340
                    height: 72
                }
            }
        }
        Label { objectName: "noBuyIns"; width: parent.width; height: 240; text: Lang.t("ROOMS_NO_BUY_IN"); color: Theme.muted; align: Text.AlignHCenter }
        Button {
            objectName: "accept"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("ROOMS_PLAY")
        }
    }
}
