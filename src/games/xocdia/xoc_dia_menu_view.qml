import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaMenuView {
    component Entry: Button {
        width: 300
        size: Theme.textSmall
    }

    anchors.fill: parent
    tweenType: UIPopUp.MoveX
    visible: false

    Dimmer {}
    Item {
        objectName: "dialogPopup"
        x: 0
        width: 340
        height: parent.height

        Panel { anchors.fill: parent; radius: 0 }
        Column {
            x: 20
            y: 90
            spacing: Theme.gap

            Entry { objectName: "standUp"; icon: "emoji/🧍"; text: Lang.t("XOCDIA_STAND_UP") }
            Entry { objectName: "leaveTable"; icon: "emoji/🚪"; text: Lang.t("XOCDIA_LEAVE") }
            Entry {
                objectName: "tableSound"
                icon: "emoji/🔊"
                text: Lang.t("XOCDIA_SOUND")

                Picture { objectName: "soundOff"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "emoji/🔇" }
            }
            Entry { objectName: "tableSupport"; icon: "emoji/🎧"; text: Lang.t("XOCDIA_SUPPORT") }
            Entry { objectName: "tableRules"; icon: "emoji/📜"; text: Lang.t("XOCDIA_RULES") }
            Entry { objectName: "tableHistory"; icon: "emoji/🕘"; text: Lang.t("XOCDIA_HISTORY") }
        }
        CloseButton { x: parent.width - width - 12; y: 12 }
    }
}
