// The tile lobby's bottom bar. The buttons that are shown share its width.
import QtQuick
import Portal.Ui

Rectangle {
    id: root

    height: 94
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }

    Rectangle { width: root.width; height: 2; color: Theme.goldLine }
    Row {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }

        Entry {
            objectName: "openEvents"
            icon: "emoji/🎉"
            text: Lang.t("LOBBY_EVENTS")

            Badge { objectName: "newEventCount"; x: parent.width - width - 8; y: -8; visible: false }
        }
        Entry { objectName: "openRanking"; icon: "emoji/🏆"; text: Lang.t("LOBBY_RANKING") }
        Entry { objectName: "openVip"; icon: "emoji/👑"; text: "VIP" }
        Entry { objectName: "openShop"; kind: "primary"; text: Lang.t("LOBBY_SHOP") }
        Entry { objectName: "openHistory"; icon: "emoji/📜"; text: Lang.t("LOBBY_HISTORY") }
        Entry { objectName: "openSupport"; icon: "emoji/🎧"; text: Lang.t("LOBBY_SUPPORT") }
        Entry { objectName: "openMore"; icon: "emoji/🧭"; text: Lang.t("LOBBY_MORE") }
    }

    component Entry: Button {
        width: parent.width / Math.max(1, parent.visibleChildren.length)
        height: 72
        kind: "flat"
    }
}
