import QtQuick
import Portal.Ui

CardView {
    id: card

    implicitWidth: 100
    implicitHeight: width * 1.4

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.max(0.02, 1 - card.turn) }

        Picture { objectName: "cardSprite"; width: parent.width; height: parent.height; visible: !card.isSpinning }
        // A run of faces that scrolls past while the card spins.
        Item {
            anchors.fill: parent
            clip: true
            visible: card.isSpinning

            Column {
                y: -(card.strip % 1) * card.height

                Picture { width: card.width; height: card.height; source: "card/card_1_3" }
                Picture { width: card.width; height: card.height; source: "card/card_13_1" }
                Picture { width: card.width; height: card.height; source: "card/card_12_2" }
                Picture { width: card.width; height: card.height; source: "card/card_1_3" }
            }
        }
    }
}
