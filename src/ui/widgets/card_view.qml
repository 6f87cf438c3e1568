import QtQuick
import Portal.Ui

CardView {
    implicitWidth: 100
    implicitHeight: width * 1.4

    Picture { objectName: "cardSprite"; anchors.fill: parent }
}
