import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Taixiu

TaiXiuRoundDetail {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TX_ROUND_DETAIL")
        width: 1180
        height: 700

        RoundDetailPanel { firstTitle: "TÀI"; secondTitle: "XỈU" }
    }
}
