pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

MariSlotsMainView {
    id: root

    objectName: "pageSlotsMari"
    anchors.fill: parent

    Backdrop {}

    FruitTopBar { title: Lang.t("FRUIT_TITLE") }

    FruitRoomPanels {}

    Item {
        objectName: "fruitGame"
        anchors.fill: parent
        visible: false

        FruitBoard {}
        FruitFigures { x: 30; y: 664 }
    }
}
