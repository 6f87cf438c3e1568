// The look that the two display-name popups share.
import QtQuick
import Portal.Ui

PopupFrame {
    property alias hint: hint.text

    width: 680
    height: 470
    title: Lang.t("DISPLAY_NAME_TITLE")

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 76; height: 76; source: "emoji/👋" }
    Label {
        id: hint
        y: 84
        width: parent.width
        height: 84
        size: 22
        color: Theme.muted
        wrap: true
        fit: true
        align: Text.AlignHCenter
    }
    Field {
        objectName: "displayName"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: save.top; bottomMargin: 28 }
        width: 520
        icon: "emoji/🏷️"
        placeholder: Lang.t("DISPLAY_NAME_FIELD")
    }
    Button {
        id: save
        objectName: "saveDisplayName"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        kind: "primary"
        text: Lang.t("DISPLAY_NAME_SAVE")
    }
}
