// The banners of a seat's result: one shows at a time.
import QtQuick
import Portal.Ui

Item {
    id: root

    // The own seat says "you"; the other names no one.
    property bool own: false

    component Banner: Rectangle {
        property alias text: caption.text
        property alias textColor: caption.color

        width: parent.width
        height: 72
        radius: 36
        border { width: 3; color: Theme.gold }

        Label {
            id: caption
            anchors { fill: parent; margins: 8 }
            align: Text.AlignHCenter
            size: Theme.textTitle
            bold: true
            fit: true
        }
    }

    height: 72

    Banner { objectName: "instantWin"; color: "#c0402a"; text: Lang.t("TLMN_INSTANT_WIN"); textColor: Theme.goldLight }
    Banner { objectName: "win"; color: "#1b8a5a"; text: root.own ? Lang.t("TLMN_WIN") : Lang.t("TLMN_OPPONENT_WIN"); textColor: Theme.text }
    Banner { objectName: "lostWithoutPlaying"; color: "#3a2a5c"; text: Lang.t("TLMN_LOSE_ALL"); textColor: Theme.muted }
    Banner { objectName: "lose"; color: "#3a2a5c"; text: Lang.t("TLMN_LOSE"); textColor: Theme.muted }
}
