import QtQuick
import Portal.Ui
import Portal.Xdm

XdmBowl {
    width: 180
    height: 180

    Item {
        objectName: "bowlGroup"
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "xdm/plate" }
        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: 10

            Repeater {
                model: 4

                Picture {
                    required property int index

                    objectName: "coin" + index
                    width: 44
                    height: 44
                    source: "xdm/coin_zero"
                }
            }
        }
        Picture { objectName: "cover"; anchors { fill: parent; margins: -4 } source: "xdm/cover" }
    }
}
