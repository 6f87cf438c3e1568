import QtQuick
import Portal.Ui
import Portal.Fish

SeaFish {
    width: 60
    height: 60

    // The emoji look to the left; turned, the fish looks along its x axis, where it swims.
    Picture {
        id: body

        property real flipX: -1
        property real flipY: 1

        objectName: "body"
        anchors.fill: parent
        transform: Scale { origin.x: body.width / 2; origin.y: body.height / 2; xScale: body.flipX; yScale: body.flipY }
    }
}
