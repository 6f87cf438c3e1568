pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Social

NewEventTopItemView {
    id: root

    // The event's number of headings, which the cells share the width by.
    property int shownColumns: 5

    height: 56

    RowPlate {}
    Row {
        anchors.fill: parent

        Repeater {
            model: 5

            Label {
                required property int index

                objectName: "honourCell" + index
                visible: index < root.shownColumns
                width: root.width / root.shownColumns
                height: root.height
                size: Theme.textSmall
                align: Text.AlignHCenter
            }
        }
    }
}
