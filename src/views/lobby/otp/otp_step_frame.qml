// The look that the authenticator's popups share: a frame with a picture and a line of help above the step's own part.
import QtQuick
import Portal.Ui

PopupFrame {
    id: root

    property alias emoji: picture.source
    property alias hint: hint.text
    property alias hintLabel: hint

    width: 680
    height: 520
    title: Lang.t("OTP_TITLE")

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72 }
    Label {
        id: hint
        objectName: "otpHint"
        y: 80
        width: parent.width
        height: 64
        size: 22
        color: Theme.muted
        wrap: true
        fit: true
        align: Text.AlignHCenter
    }
}
