pragma ComponentBehavior: Bound

// A gate's latest outcomes in two rows, oldest first: light for a win, dark for a loss. The dots only show.
import QtQuick
import Portal.Ui
import Portal.Games

OutcomeStrip {
    id: root

    clickable: false
    implicitWidth: 290
    implicitHeight: 62

    Panel { anchors.fill: parent; radius: 14; lift: 2 }
    Grid {
        anchors.centerIn: parent
        columns: 9
        spacing: 2

        Repeater {
            model: 17

            OutcomeDotLayout {
                required property int index

                objectName: "round" + index
                width: 30
                height: 28
            }
        }
    }
}
