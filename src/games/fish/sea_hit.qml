// Where a bullet met a fish: a net that opens and fades, once.
import QtQuick
import Portal.Ui
import Portal.Fish

FrameAnimation {
    width: 90
    height: 90
    anchors.centerIn: parent
    timePerTexture: 0.07
    once: true
    // The sea steps its nets.
    steppedByOwner: true

    // A picture of each frame, each drawn once for the nets that the pool brings back.
    Repeater {
        model: 4
        Picture {
            required property int index

            objectName: "frame" + index
            anchors.fill: parent
            visible: false
        }
    }
}
