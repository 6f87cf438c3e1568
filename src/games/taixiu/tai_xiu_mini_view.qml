// The felt takes no touches, so that the window is dragged by it.
import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Taixiu

TaiXiuMiniView {
    id: root

    width: 900
    height: 640

    OutcomeStripLayout { objectName: "historyStrip"; y: 424 }
    BetPadLayout { id: pad; objectName: "betPanel"; anchors.bottom: parent.bottom; visible: false }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: pad.y
        spacing: Theme.margin
        visible: !pad.visible

        StreakButton { objectName: "winStreak"; text: Lang.t("TX_WIN_STREAK"); icon: "emoji/🔥"; color: Theme.gold }
        StreakButton { objectName: "loseStreak"; text: Lang.t("TX_LOSE_STREAK"); icon: "emoji/❄️"; color: Theme.ice }
    }

    Plate {
        id: felt
        width: root.width
        height: 396
        radius: 180
        topColor: "#8f1c2e"
        bottomColor: "#400a1b"
        lineColor: Theme.gold
        lineWidth: 6
        lift: 8

        TaiXiuSideLayout { objectName: "big"; x: 52; y: 44; title: "TÀI"; range: Lang.t("TX_BIG") + " 11–18"; fieldName: "betBig" }
        TaiXiuSideLayout { objectName: "small"; x: 598; y: 44; title: "XỈU"; range: Lang.t("TX_SMALL") + " 3–10"; fieldName: "betSmall" }
        Label { objectName: "roundId"; x: 330; y: 60; width: 240; size: Theme.textSmall; align: Text.AlignHCenter }
        MoneyPill { objectName: "tableBalance"; anchors.horizontalCenter: parent.horizontalCenter; y: 368; height: 50; lineColor: Theme.goldLine }
        TaiXiuPlateLayout { objectName: "plate"; anchors.horizontalCenter: parent.horizontalCenter; y: 92 }
    }
    Item { objectName: "flyingBets"; anchors.fill: felt }
    TaiXiuJackpotPanelLayout { objectName: "jackpot"; anchors.fill: felt }
    PopUpReceiveMoneyLayout { objectName: "moneyBanner"; anchors.horizontalCenter: parent.horizontalCenter; y: 582 }
}
