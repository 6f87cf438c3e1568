// The look of both PIN popups: a line of help and the pad.
import QtQuick
import Portal.Ui
import Portal.Views

PopupFrame {
    property alias hint: hint.text

    width: 600
    height: 600
    title: Lang.t("OTP_TITLE")

    Label {
        id: hint
        width: parent.width
        height: 40
        size: 22
        color: Theme.muted
        fit: true
        align: Text.AlignHCenter
    }
    PinPadLayout { objectName: "pinPad"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
