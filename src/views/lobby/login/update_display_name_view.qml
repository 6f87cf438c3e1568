import QtQuick
import Portal.Ui
import Portal.Lobby

UpdateDisplayNameView {
    anchors.fill: parent

    Dimmer {}
    DisplayNameForm { hint: Lang.t("DISPLAY_NAME_HINT_LOWER_CASE") }
}
