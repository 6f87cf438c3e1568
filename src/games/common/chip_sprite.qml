import QtQuick
import Portal.Ui
import Portal.Games

ChipSprite {
    id: chip

    anchors.centerIn: parent
    width: 40
    height: 40

    Picture { anchors.fill: parent; source: chip.picture }
}
