import QtQuick
import Portal.Ui
import Portal.Longho

LongHoCardSlot {
    width: 72
    height: 101

    CardViewLayout { objectName: "cardFace"; anchors.fill: parent }
    // Backs that roll past while the hand is dealt.
    Item {
        objectName: "cardSpin"
        anchors.fill: parent
        clip: true

        Column {
            objectName: "stripRoll"
            width: parent.width

            Repeater {
                model: 4

                Picture {
                    required property int index

                    objectName: "stripBack" + index
                    width: 72
                    height: 101
                }
            }
        }
    }
}
