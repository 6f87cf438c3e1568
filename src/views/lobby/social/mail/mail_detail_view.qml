import QtQuick
import Portal.Ui
import Portal.Social

MailDetailView {
    id: root

    component Gain: Item {
        property alias labelName: amount.objectName
        property alias icon: picture.source
        property alias color: amount.color

        width: 240
        height: 56

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border { width: 2; color: Theme.violet } }
        Picture { id: picture; x: 10; y: 8; width: 40; height: 40 }
        Label { id: amount; x: 58; width: parent.width - x - 14; height: parent.height; bold: true; size: 26 }
    }
    component CardLine: Item {
        property alias caption: caption.text
        property alias valueName: value.objectName
        readonly property alias valueLabel: value

        width: parent.width
        height: 40

        Label { id: caption; width: 160; height: parent.height; size: Theme.textSmall; color: Theme.muted }
        Label { id: value; x: 170; width: parent.width - x - 72; height: parent.height; bold: true }
    }

    Button { objectName: "back"; width: 200; icon: "emoji/⬅️"; text: Lang.t("MAIL_BACK") }
    Label {
        objectName: "mailSubject"
        x: 216
        width: root.width - x
        height: Theme.touch
        size: Theme.textTitle
        bold: true
    }
    ScrollArea {
        id: message
        y: Theme.touch + Theme.gap
        width: root.width
        height: root.height - y - rewards.height - 2 * Theme.gap

        Label { objectName: "mailMessage"; width: message.width - 16; wrap: true }
    }
    Item {
        id: rewards

        y: root.height - height
        width: root.width
        // The gifts sit above the claim button: three of them beside it would run under it.
        height: card.visible ? 200 : 2 * Theme.touch + Theme.gap

        Row {
            spacing: Theme.gap
            visible: !card.visible

            Gain { labelName: "mailGold"; icon: "builtin/coin"; color: Theme.gold }
            Gain { labelName: "mailSilver"; icon: "builtin/gem"; color: Theme.ice }
            Gain { labelName: "mailExp"; icon: "emoji/⭐"; color: Theme.success }
        }
        Rectangle {
            id: card
            objectName: "mailCard"
            width: Math.min(540, parent.width - 320 - Theme.gap)
            height: parent.height
            radius: Theme.radius
            color: Theme.row

            Column {
                anchors { fill: parent; margins: Theme.gap }

                CardLine { caption: Lang.t("MAIL_CARD_TYPE"); valueName: "cardType" }
                CardLine { caption: Lang.t("MAIL_CARD_PRICE"); valueName: "cardPrice" }
                CardLine { id: pin; caption: Lang.t("MAIL_CARD_PIN"); valueName: "cardPin" }
                CardLine { caption: Lang.t("MAIL_CARD_SERIAL"); valueName: "cardSerial" }
            }
            CopyButton { objectName: "copyCard"; x: parent.width - width - Theme.gap; y: 92; textObject: pin.valueLabel }
        }
        Button {
            objectName: "topUpCard"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            icon: "emoji/💳"
            text: Lang.t("MAIL_TOP_UP_CARD")
        }
        Button {
            objectName: "claimMail"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("MAIL_CLAIM")
        }
    }
}
