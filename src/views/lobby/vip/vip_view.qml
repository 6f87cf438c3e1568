pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

VipView {
    id: root

    readonly property int levels: 10

    anchors.fill: parent

    component Stat: Item {
        property alias caption: caption.text
        property alias valueName: value.objectName

        width: 330
        height: 34

        Label { id: caption; width: parent.width * 0.66; height: parent.height; size: Theme.textSmall; color: Theme.muted }
        Label { id: value; x: caption.width; width: parent.width - x; height: parent.height; bold: true; align: Text.AlignRight }
    }
    component Sheet: Item {
        id: sheet

        property alias title: heading.text
        property alias closeName: close.objectName
        property alias panelHeight: panel.height
        default property alias content: body.data

        anchors.fill: parent
        visible: false

        Rectangle { anchors { fill: parent; margins: -Theme.margin; topMargin: -96 } radius: 20; color: Theme.dim; Blocker {} }
        Panel {
            id: panel
            anchors.centerIn: parent
            width: 660
            height: 480

            Label {
                id: heading
                x: 80
                width: parent.width - 160
                height: 72
                size: Theme.textTitle
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }
            CloseButton { id: close; x: parent.width - width - 8; y: 4 }
            Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: 80 } }
        }
    }

    Dimmer {}
    PopupFrame {
        width: 1160
        height: 660
        title: Lang.t("VIP_TITLE")

        VipImageViewLayout { id: badge; x: 24; width: 104; height: 104; isUser: true }
        Label {
            objectName: "vipLevel"
            anchors { horizontalCenter: badge.horizontalCenter; top: badge.bottom; topMargin: 2 }
            width: 160
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
            text: "VIP -"
        }
        Column {
            x: 180
            spacing: 4

            Stat { caption: Lang.t("VIP_POINT_TO_NEXT_LEVEL"); valueName: "vipPointToNextLevel" }
            Stat { caption: Lang.t("VIP_TOTAL_POINT"); valueName: "vipTotalPoint" }
            Stat { caption: Lang.t("VIP_CURRENT_POINT"); valueName: "vipCurrentPoint" }
        }
        Column {
            anchors.right: parent.right
            spacing: Theme.gap

            Button { objectName: "openVipExchange"; width: 300; kind: "primary"; text: Lang.t("VIP_EXCHANGE") }
            Button { objectName: "openVipPolicy"; width: 300; text: Lang.t("VIP_POLICY") }
        }
        Row {
            id: icons
            anchors.horizontalCenter: parent.horizontalCenter
            y: 158
            spacing: 16

            Repeater {
                model: root.levels

                VipIconViewLayout {
                    required property int index

                    objectName: "vipIcon" + index
                    level: index + 1
                }
            }
        }
        Label {
            id: ratesTitle
            anchors { top: icons.bottom; topMargin: 4 }
            width: parent.width
            height: 34
            size: Theme.textSmall
            color: Theme.muted
            align: Text.AlignHCenter
            text: Lang.t("VIP_RATES")
        }
        Grid {
            anchors { horizontalCenter: parent.horizontalCenter; top: ratesTitle.bottom; topMargin: 6 }
            columns: 2
            columnSpacing: 24
            rowSpacing: 6
            flow: Grid.TopToBottom
            rows: 5

            Repeater {
                model: root.levels

                VipRateViewLayout {
                    required property int index

                    objectName: "vipRateRow" + index
                    level: index + 1
                }
            }
        }

        Sheet {
            objectName: "vipExchange"
            title: Lang.t("VIP_EXCHANGE")
            closeName: "closeVipExchange"
            panelHeight: 430

            Column {
                width: parent.width
                spacing: Theme.gap

                Field {
                    objectName: "vipExchangePoints"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    digitsOnly: true
                    maximumLength: 9
                    icon: "emoji/💎"
                    placeholder: Lang.t("VIP_EXCHANGE_POINTS")
                }
                Stat { anchors.horizontalCenter: parent.horizontalCenter; width: 420; caption: Lang.t("VIP_CURRENT_POINT"); valueName: "vipExchangeAvailable" }
                Stat { anchors.horizontalCenter: parent.horizontalCenter; width: 420; caption: Lang.t("VIP_EXCHANGE_MONEY"); valueName: "vipExchangeMoney" }
                Stat { anchors.horizontalCenter: parent.horizontalCenter; width: 420; caption: Lang.t("VIP_EXCHANGE_LEFT"); valueName: "vipExchangeLeft" }
            }
            Button {
                objectName: "vipExchangeSend"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300
                kind: "primary"
                text: Lang.t("VIP_EXCHANGE_SEND")
            }
        }
        Sheet {
            objectName: "vipPolicy"
            title: Lang.t("VIP_POLICY")
            closeName: "closeVipPolicy"
            panelHeight: 330

            Label {
                width: parent.width
                size: 22
                wrap: true
                text: Lang.t("VIP_POLICY_TEXT")
            }
        }
    }
}
