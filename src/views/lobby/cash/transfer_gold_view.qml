// To whom, how much and why, and the one-time code.
import QtQuick
import Portal.Ui
import Portal.Cash

TransferGoldView {
    id: root

    implicitWidth: 920
    implicitHeight: 560

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.touch

            Field { objectName: "transferTo"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("TRANFER_NICKNAME") }
            Item {
                objectName: "transferAgent"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: agentBadge.width
                height: agentBadge.height
                visible: false

                Badge { id: agentBadge; fill: Theme.success; text: "🤝 " + Lang.t("TRANSFER_AGENT") }
            }
        }
        Field { objectName: "transferAmount"; width: parent.width; icon: "emoji/💰"; digitsOnly: true; placeholder: Lang.t("TRANSFER_AMOUNT") }
        Field { objectName: "transferNote"; width: parent.width; icon: "emoji/📝"; placeholder: Lang.t("TRANSFER_NOTE") }
        CodePanelLayout { objectName: "codePanel"; width: parent.width; togglesType: true }
        Button { objectName: "transfer"; width: parent.width; kind: "primary"; icon: "emoji/📨"; text: Lang.t("TRANSFER_SEND") }
    }
}
