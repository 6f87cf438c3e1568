import QtQuick
import Portal.Ui
import Portal.Taixiu

TaiXiuTanLocView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TXJP_SHARE_TITLE")
        width: 820
        height: 560

        Column {
            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; wrap: true; size: Theme.textBody; color: Theme.muted; align: Text.AlignHCenter; text: Lang.t("TXJP_SHARE_HINT") }
            Label { objectName: "shareCount"; width: parent.width; size: Theme.textBody }
            ShareSliderLayout { objectName: "shareCountSlider"; width: parent.width }
            Label { objectName: "shareMoney"; width: parent.width; size: Theme.textBody }
            ShareSliderLayout { objectName: "shareMoneySlider"; width: parent.width }
        }
        Button { objectName: "confirmShare"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 320; kind: "primary"; text: Lang.t("TXJP_SHARE_CONFIRM") }
    }
}
