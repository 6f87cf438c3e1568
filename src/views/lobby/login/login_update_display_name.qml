import QtQuick
import Portal.Ui
import Portal.Lobby

LoginUpdateDisplayName {
    anchors.fill: parent

    Dimmer {}
    DisplayNameForm { closable: false; hint: Lang.t("DISPLAY_NAME_HINT") }
}
