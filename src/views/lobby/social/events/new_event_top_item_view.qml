pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Social

NewEventTopItemView {
    id: root

    height: 56

    RowPlate {}
    Row {
        anchors.fill: parent

        Repeater {
            model: 5

            Label {
                required property int index

                objectName: "honourCell" + index
                width: root.width / 5
                height: root.height
                size: Theme.textSmall
                align: Text.AlignHCenter
            }
        }
    }
}
