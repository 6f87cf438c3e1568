import QtQuick
import Portal.Ui
import Portal.Views

RankingPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("RANKING_TITLE")
        width: 980
        height: 680

        TopPlayerContentViewLayout {}
    }
}
