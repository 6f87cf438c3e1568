// The agents by region, and the order popup.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

DLView {
    id: root

    implicitWidth: 920
    implicitHeight: 560

    Row {
        spacing: Theme.gap

        Repeater {
            model: [Lang.t("AGENT_ALL"), "Phnom Penh", "Siem Reap", "Battambang"]

            Button {
                required property int index
                required property string modelData

                objectName: "region" + index
                width: 215
                size: 22
                text: modelData
            }
        }
    }
    ListBox { objectName: "agentList"; anchors { fill: parent; topMargin: Theme.touch + Theme.gap } emptyText: Lang.t("AGENT_NONE") }
    OrderBuyViewLayout { objectName: "orderPopup" }
}
