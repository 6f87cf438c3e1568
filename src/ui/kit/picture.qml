// A picture, fitted into its size: source: "builtin/coin" or "emoji/🎲".
import QtQuick
import Portal.Ui

PictureBase {
    id: root

    property alias fillMode: image.fillMode

    implicitWidth: 48
    implicitHeight: 48
    shownIn: image

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
