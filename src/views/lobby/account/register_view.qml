// Two columns that slide in from either side: the account on the left, the captcha and the button on the right.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

RegisterView {
    id: root

    readonly property int column: (width - Theme.gap) / 2
    readonly property int step: Theme.touch + Theme.gap

    parentWith: 712
    width: 712
    height: 3 * Theme.touch + 2 * Theme.gap

    Label {
        y: -96
        width: parent.width
        height: 72
        text: Lang.t("REGISTER_HINT")
        size: Theme.textSmall
        color: Theme.muted
        wrap: true
        fit: true
        align: Text.AlignHCenter
    }
    Item {
        objectName: "registerLeft0"
        width: root.column
        height: Theme.touch

        Field { objectName: "registerUserName"; anchors.fill: parent; icon: "emoji/👤"; placeholder: Lang.t("REGISTER_USER_NAME_LONG") }
    }
    Item {
        objectName: "registerLeft1"
        y: root.step
        width: root.column
        height: Theme.touch

        Field { objectName: "registerPassword"; anchors.fill: parent; icon: "emoji/🔑"; secret: true; placeholder: Lang.t("REGISTER_PASSWORD") }
    }
    Item {
        objectName: "registerLeft2"
        y: 2 * root.step
        width: root.column
        height: Theme.touch

        Field { objectName: "registerRePassword"; anchors.fill: parent; icon: "emoji/🔁"; secret: true; placeholder: Lang.t("REGISTER_RE_PASSWORD") }
    }
    Item {
        objectName: "registerRight0"
        x: root.column + Theme.gap
        width: root.column
        height: root.step + Theme.touch

        CaptchaViewLayout { objectName: "registerCaptcha"; width: parent.width; stacked: true; overConnection: true }
    }
    Item {
        objectName: "registerRight1"
        x: root.column + Theme.gap
        y: 2 * root.step
        width: root.column
        height: Theme.touch

        Button { objectName: "register"; anchors.fill: parent; kind: "primary"; text: Lang.t("REGISTER_SEND") }
    }
}
