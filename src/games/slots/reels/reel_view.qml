pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

ReelView {
    id: reel

    // The pictures that run past while the reel turns (stripPictures) are every symbol that the reel may land on, so
    // that each is drawn once the reel is shown rather than when it first lands.
    readonly property real cellHeight: height / 3

    width: 150
    height: 378
    clip: true

    // Its y follows the lift, and the strip's y its turn, both set by the reel.
    Item {
        objectName: "reelBody"
        width: reel.width
        height: reel.height

        Column {
            Repeater {
                model: 3
                SymbolViewLayout {
                    required property int index
                    objectName: "cell" + index
                    width: reel.width
                    height: reel.cellHeight
                }
            }
        }
        // Hidden by its opacity rather than by its visibility: hiding and showing every picture of the strip at each
        // spin costs more than the strip's frames in between. The reel shows it while it turns.
        Item {
            objectName: "reelStripWindow"
            anchors.fill: parent
            opacity: 0
            clip: true

            Column {
                objectName: "reelStrip"
                Repeater {
                    model: reel.stripPictures.length * 2
                    Item {
                        id: passing
                        required property int index
                        width: reel.width
                        height: reel.cellHeight
                        // At the size of a cell's picture, so that one drawing of a symbol serves both.
                        Picture {
                            anchors.centerIn: parent
                            width: Math.min(reel.width, reel.cellHeight) - 26
                            height: width
                            opacity: 0.75
                            source: reel.stripPictures[passing.index % reel.stripPictures.length]
                        }
                    }
                }
            }
        }
        // Hidden by its opacity, so that it is drawn with the reel rather than in the frame of the first wild.
        Picture {
            objectName: "expandWild"
            anchors.fill: parent
            anchors.margins: 6
            opacity: 0
            source: "emoji/🌟"
        }
    }
}
