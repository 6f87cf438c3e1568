import QtQuick
import Portal.Ui
import Portal.Fish

SeaBullet {
    width: 22
    height: 34

    Picture { objectName: "look"; anchors.fill: parent }
}
