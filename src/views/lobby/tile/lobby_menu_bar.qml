// The tile lobby's bottom bar. The buttons that are shown share its width, but for the short "VIP", which leaves the
// others the room that their captions need in either language.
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
        id: entries

        readonly property int narrow: 116
        readonly property real share: (width - (vip.visible ? narrow : 0)) / Math.max(1, visibleChildren.length - (vip.visible ? 1 : 0))

        anchors { left: parent.left; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }

        Entry {
            objectName: "openEvents"
            width: entries.share
            icon: "emoji/🎉"
            text: Lang.t("LOBBY_EVENTS")

            Badge { objectName: "newEventCount"; x: parent.width - width - 8; y: -8; visible: false }
        }
        Entry { objectName: "openRanking"; width: entries.share; icon: "emoji/🏆"; text: Lang.t("LOBBY_RANKING") }
        Entry { id: vip; objectName: "openVip"; width: entries.narrow; icon: "emoji/👑"; text: "VIP" }
        Entry { objectName: "openShop"; width: entries.share; kind: "primary"; text: Lang.t("LOBBY_SHOP") }
        Entry { objectName: "openHistory"; width: entries.share; icon: "emoji/📜"; text: Lang.t("LOBBY_HISTORY") }
        Entry { objectName: "openSupport"; width: entries.share; icon: "emoji/🎧"; text: Lang.t("LOBBY_SUPPORT") }
        Entry { objectName: "openMore"; width: entries.share; icon: "emoji/🧭"; text: Lang.t("LOBBY_MORE") }
    }

    component Entry: Button {
        height: 72
        kind: "flat"
    }
}
