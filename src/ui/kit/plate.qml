// A rounded, raised surface with a rim: what panels, buttons and pills are made of.
import QtQuick
import Portal.Ui

PlateBase {
    id: root

    topColor: Theme.violet
    bottomColor: Theme.violetDark
    lineColor: Theme.violetLine
    lineWidth: 2
    radius: Theme.radius
    lift: 4
    shadowColor: Theme.shadow

    // Drawn at the screen's pixels, one picture pixel to each.
    BorderImage {
        source: root.url
        width: root.pixels.width
        height: root.pixels.height
        scale: 1 / root.pixelScale
        transformOrigin: Item.TopLeft
        border.left: root.corner
        border.right: root.corner
    }
}
