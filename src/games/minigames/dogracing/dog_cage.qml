// A dog's cage: its name, rating and chart, and its three slots.
import QtQuick
import Portal.Ui

Panel {
    id: root

    property int dog

    width: 374
    height: 200
    topColor: "#2f3a16"
    bottomColor: "#161c08"

    UIButton {
        objectName: "dogCage" + root.dog
        x: 6
        y: 6
        width: 110
        height: root.height - 12
        isScaleWhenClicked: false

        Label { objectName: "dogName" + root.dog; width: parent.width; size: Theme.textSmall; bold: true; align: Text.AlignHCenter }
        StatsGraph { objectName: "dogGraph" + root.dog; y: 30; anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110 }
        Row {
            y: 146
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Label { size: Theme.textSmall; color: Theme.muted; text: "#" + (root.dog + 1) + "  ★" }
            Label { objectName: "dogRating" + root.dog; size: Theme.textSmall; color: Theme.gold; bold: true }
        }
    }
    Row {
        x: 122
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        DogSlot { objectName: "dogBet" + root.dog + "_0"; title: Lang.t("DOG_SLOT_WIN") }
        DogSlot { objectName: "dogBet" + root.dog + "_1"; title: Lang.t("DOG_SLOT_PLACE") }
        DogSlot { objectName: "dogBet" + root.dog + "_2"; title: Lang.t("DOG_SLOT_SHOW") }
    }
}
