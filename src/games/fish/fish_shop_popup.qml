import QtQuick
import Portal.Ui
import Portal.Fish

FishShopPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("FISH_SHOP_TITLE")
        width: 860
        height: 500
        closable: false

        // The frame's own corner, seen from inside its margins.
        CloseButton { objectName: "shopClose"; x: parent.width + Theme.margin - width - 10; y: 8 - (82 + Theme.gap + 4); CloseSound {} }

        Row {
            id: tabs
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            Tab { objectName: "shopBuyTab"; exclusive: true; isOn: true; width: 300; icon: "emoji/🐟"; text: Lang.t("FISH_SHOP_BUY"); ClickSound {} }
            Tab { objectName: "shopExchangeTab"; exclusive: true; width: 300; icon: "emoji/💎"; text: Lang.t("FISH_SHOP_EXCHANGE"); ClickSound {} }
        }
        Row {
            id: balance
            anchors { top: tabs.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Label { text: Lang.t("FISH_COINS"); color: Theme.muted; anchors.verticalCenter: parent.verticalCenter }
            MoneyPill { objectName: "shopXu"; moneyType: 2; width: 300 }
        }
        Label {
            objectName: "shopHint"
            anchors { top: balance.bottom; topMargin: 6 }
            width: parent.width
            align: Text.AlignHCenter
            color: Theme.muted
            size: Theme.textSmall
        }
        Row {
            id: presets
            anchors { top: balance.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Repeater {
                model: 4
                Button {
                    required property int index

                    objectName: "shopPreset" + index
                    width: 150

                    ClickSound {}
                }
            }
            Button { objectName: "shopAll"; width: 150; text: Lang.t("FISH_SHOP_ALL"); ClickSound {} }
        }
        Row {
            anchors { top: presets.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Field { objectName: "shopAmount"; width: 420; placeholder: Lang.t("FISH_SHOP_AMOUNT") }
            Button { objectName: "shopConfirm"; kind: "primary"; width: 250; text: Lang.t("FISH_SHOP_CONFIRM"); ClickSound {} }
        }
        CheckBox {
            objectName: "shopAutoBuy"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: Lang.t("FISH_SHOP_AUTO_BUY")
        }
    }
}
