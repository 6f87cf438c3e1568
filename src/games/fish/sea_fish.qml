import QtQuick
import Portal.Ui
import Portal.Fish

SeaFish {
    width: 60
    height: 60

    // The emoji look to the left; turned, the fish looks along its x axis, where it swims. The fish sets the flips and
    // their centre, and the picture's size to its own.
    Picture {
        id: body

        objectName: "body"
        transform: Scale { objectName: "flip"; xScale: -1 }
    }
}
