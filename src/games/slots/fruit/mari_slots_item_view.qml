import QtQuick
import Portal.Ui
import Portal.Slots

MariSlotsItemView {
    id: cell

    implicitWidth: 96
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a2560" }
            GradientStop { position: 1; color: "#1b1236" }
        }
        border.color: Theme.violetLine
        border.width: 2
    }
    FruitFace {
        anchors.centerIn: parent
        width: parent.width * 0.66
        height: width
        fruit: cell.fruit
    }
    Rectangle {
        objectName: "sprSelect"
        anchors.fill: parent
        radius: 14
        color: "#33ffd23f"
        border.color: "#ffe27a"
        border.width: 5
    }
}
