import QtQuick
import Portal.Ui
import Portal.Fish

SeaFish {
    width: 60
    height: 60

    // The emoji look to the left; turned, the fish looks along its x axis, where it swims. The fish sets the flips.
    Picture {
        id: body

        objectName: "body"
        anchors.fill: parent
        transform: Scale { objectName: "flip"; origin.x: body.width / 2; origin.y: body.height / 2; xScale: -1 }
    }
}
