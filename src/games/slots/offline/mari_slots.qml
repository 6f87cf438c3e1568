import QtQuick
import Portal.Ui
import Portal.Slots

MariSlots {
    anchors.fill: parent

    Backdrop {}
    FruitTopBar { title: Lang.t("HALL_MACHINE_TITLE"); hasTopPlayers: false }
    FruitBoard {}
    Label { objectName: "winUserMoney"; visible: false }
}
