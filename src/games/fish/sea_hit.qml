// Where a bullet met a fish: a net that opens and fades, once.
import QtQuick
import Portal.Ui
import Portal.Fish

FrameAnimation {
    width: 90
    height: 90
    timePerTexture: 0.07
    once: true
    // The sea steps its nets, and places them by their positions: they are not anchored.
    steppedByOwner: true

    // A picture of each frame, each drawn once for the nets that the pool brings back, and shown for good: the net
    // shows and hides the images inside them. Written out rather than repeated, and of the net's size rather than
    // anchored to it, so that the net has no child beyond its pictures to visit, and no listeners for each move to
    // tell.
    Picture { objectName: "frame0"; width: 90; height: 90 }
    Picture { objectName: "frame1"; width: 90; height: 90 }
    Picture { objectName: "frame2"; width: 90; height: 90 }
    Picture { objectName: "frame3"; width: 90; height: 90 }
}
