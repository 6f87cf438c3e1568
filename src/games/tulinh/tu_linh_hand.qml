pragma ComponentBehavior: Bound

// Three cards side by side, "card0" to "card2".
import QtQuick
import Portal.Ui
import Portal.Tulinh

TuLinhHand {
    id: hand

    property int cardWidth: 72

    implicitWidth: cards.implicitWidth
    implicitHeight: cardWidth * 1.4

    Row {
        id: cards

        spacing: 6

        Repeater {
            model: 3

            CardViewLayout {
                required property int index

                objectName: "card" + index
                width: hand.cardWidth
                height: hand.cardWidth * 1.4
                bundle: "tulinhcard"
                back: "card_0_0"
                flipHalf: 0.15
                flipLift: 15
            }
        }
    }
}
