pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Games

OutcomeStrip {
    id: root

    property int count: 16
    // The letters of the dots of each side; none by default.
    property string firstLetter
    property string secondLetter

    width: 900
    height: Theme.touch

    Panel { anchors { fill: parent; topMargin: 6; bottomMargin: 6 } radius: height / 2; lift: 4 }
    Row {
        anchors.centerIn: parent
        spacing: Math.min(0, (root.width - root.count * Theme.touch) / (root.count - 1))

        Repeater {
            model: root.count

            OutcomeDotLayout {
                required property int index

                objectName: "round" + index
                letter: isBig ? root.firstLetter : root.secondLetter
            }
        }
    }
}
