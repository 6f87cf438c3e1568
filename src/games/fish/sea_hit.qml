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

    Picture { objectName: "frame"; anchors.fill: parent }
}
