import QtQuick
import Portal.Ui
import Portal.Social

OfferItemView {
    id: root

    height: 148

    RowPlate {}
    Label { objectName: "offerTitle"; x: 20; y: 8; width: root.width - 360; height: 40; bold: true; color: Theme.gold }
    Label {
        objectName: "offerContent"
        x: 20
        y: 48
        width: root.width - 360
        height: 40
        size: Theme.textSmall
        color: Theme.muted
    }
    Row {
        x: 20
        y: 96
        spacing: Theme.margin

        Label { objectName: "offerValue"; width: 260; height: 36; bold: true; color: Theme.success }
        Label { objectName: "offerProgress"; width: 120; height: 36 }
    }
    Label {
        objectName: "offerTime"
        x: root.width - 330
        y: 8
        width: 140
        height: 40
        size: Theme.textSmall
        color: Theme.muted
        align: Text.AlignRight
    }
    Button {
        objectName: "claimOffer"
        x: root.width - width - 16
        y: 8
        width: 170
        kind: "selected"
        icon: "emoji/🎁"
    }
    Button {
        objectName: "offerTopUp"
        x: root.width - width - 16
        y: 78
        width: 170
        size: Theme.textSmall
        text: Lang.t("OFFERS_TOP_UP")
    }
}
