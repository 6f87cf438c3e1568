import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Longho

LongHoRoundDetail {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TX_ROUND_DETAIL")
        width: 1180
        height: 700

        RoundDetailPanel {
            firstTitle: "LONG"
            secondTitle: "HỔ"
            hasArrows: false
            outcomeCount: 10
            outcomeWidth: 46
            outcomeHeight: 64
        }
        LongHoFigureLayout { objectName: "dragon"; x: 10; y: -6; width: 76; height: 76; emoji: "🐉" }
        LongHoFigureLayout { objectName: "tiger"; x: parent.width - width - 10; y: -6; width: 76; height: 76; emoji: "🐯" }
    }
}
