import QtQuick
import Portal.Ui

GlobalDialog {
    anchors.fill: parent
    visible: false

    Dimmer {}
    MessageBox { title: Lang.t("ANNOUNCEMENT"); hasCheckBox: false }
}
