import QtQuick
import Portal.Ui
import Portal.Social

LifeMissionItemView {
    id: root

    component RewardBox: UIButton {
        property alias icon: picture.source
        property alias labelName: amount.objectName
        property alias color: amount.color

        width: 170
        height: 48

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border { width: 2; color: Theme.violet } }
        Picture { id: picture; x: 6; y: 6; width: 36; height: 36 }
        Label { id: amount; x: 46; width: parent.width - x - 10; height: parent.height; bold: true; size: Theme.textSmall }
    }

    height: 120

    RowPlate {}
    Picture { x: 14; y: 14; width: 40; height: 40; source: root.isDone ? "emoji/✅" : "emoji/🏆" }
    Label {
        objectName: "lifeTitle"
        x: 66
        y: 8
        width: root.width - x - 340
        height: 52
        bold: true
        color: root.isDone ? "#ff7b5c" : Theme.text
    }
    Label {
        objectName: "lifeProgress"
        x: root.width - 330
        y: 8
        width: 100
        height: 52
        align: Text.AlignHCenter
    }
    Row {
        x: 66
        y: 64
        spacing: Theme.gap

        RewardBox { objectName: "lifeMoneyBox"; icon: "builtin/coin"; labelName: "lifeMoney"; color: Theme.gold }
        RewardBox { objectName: "lifeMoneyKBox"; icon: "builtin/gem"; labelName: "lifeMoneyK"; color: Theme.ice }
        RewardBox { objectName: "lifeBonusBox"; icon: "emoji/⭐"; labelName: "lifeBonus"; color: Theme.success }
    }
    Button {
        objectName: "claimLife"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 200
        kind: root.isClaimGrey ? "normal" : "selected"
        text: Lang.t("MISSIONS_CLAIM")
    }
}
