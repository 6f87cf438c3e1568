// One VIP level.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Cash

VipItemView {
    id: root

    height: 110

    RowPlate {}
    VipImageViewLayout { objectName: "vipBadge"; x: 12; y: 15; width: 80; height: 80 }
    Label { objectName: "vipName"; x: 108; y: 8; width: 300; height: 36; bold: true; color: Theme.gold }
    Label { objectName: "vipDescription"; x: 108; y: 44; width: 360; height: 30; size: Theme.textSmall; color: Theme.muted; fit: true }
    ProgressBar { objectName: "vipProgress"; x: 108; y: 80; width: 360; height: 18 }
    Column {
        x: 480
        anchors.verticalCenter: parent.verticalCenter
        width: 160

        Label { objectName: "vipReached"; width: parent.width; height: 34; bold: true; align: Text.AlignRight }
        Label { objectName: "vipTarget"; width: parent.width; height: 34; size: Theme.textSmall; color: Theme.muted; align: Text.AlignRight }
    }
    Button { objectName: "vipShare"; anchors { right: parent.right; rightMargin: 174; verticalCenter: parent.verticalCenter } icon: "emoji/📣" }
    Button { objectName: "vipClaim"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } width: 150; icon: "emoji/🎁"; size: 22; text: Lang.t("VIP_CLAIM") }
}
