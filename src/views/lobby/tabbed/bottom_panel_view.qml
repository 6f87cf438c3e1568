// It covers the screen for the sake of its menu; only the bar is drawn.
import QtQuick
import Portal.Ui
import Portal.Lobby

BottomPanelView {
    id: root

    readonly property int barHeight: 100

    anchors.fill: parent

    BarMenuLayout {
        id: exchangeMenu
        objectName: "exchangeMenu"
        menuX: Math.min(tabs.x + exchange.x - 96, root.width - 300 - Theme.margin)
        menuY: bar.y - exchangeMenu.menuHeight - Theme.gap

        Button { objectName: "openCardExchange"; width: 300; icon: "emoji/🎟️"; text: Lang.t("TABBED_CARDS") }
        Button { objectName: "openCashOut"; width: 300; icon: "emoji/🏧"; text: Lang.t("TABBED_CASH_OUT") }
        Button { objectName: "openVault"; width: 300; icon: "emoji/🏦"; text: Lang.t("TABBED_VAULT") }
        Button { objectName: "openAgents"; width: 300; icon: "emoji/🏪"; text: Lang.t("TABBED_AGENTS") }
    }
    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.barHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }

        Rectangle { width: parent.width; height: 2; color: Theme.goldLine }
        BarPlayerInfo { id: player; objectName: "playerInfo"; x: Theme.margin; y: 8 }
        Label {
            objectName: "visitorHint"
            anchors.fill: player
            visible: !player.visible
            text: Lang.t("TABBED_VISITOR_HINT")
            color: Theme.muted
            size: 22
            wrap: true
            fit: true
        }
        Row {
            id: tabs
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 9
            spacing: 4

            BarTab { objectName: "openHome"; icon: "emoji/🎲"; text: Lang.t("TABBED_GAMES") }
            BarTab { objectName: "openRooms"; icon: "emoji/🪑"; text: Lang.t("TABBED_ROOMS") }
            BarTab { objectName: "openMissions"; icon: "emoji/🎯"; text: Lang.t("TABBED_MISSIONS") }
            BarTab { objectName: "openRanking"; icon: "emoji/🏆"; text: Lang.t("TABBED_RANKING") }
            BarTab { objectName: "openWheel"; icon: "emoji/🎡"; text: "Vòng Quay" }
            BarTab { id: exchange; objectName: "openExchange"; icon: "emoji/🎁"; text: Lang.t("TABBED_EXCHANGE") }
            Button {
                property bool selected: false

                objectName: "openShop"
                y: 6
                width: 170
                height: 72
                // A visitor's gold button is the login.
                kind: selected ? "selected" : player.visible ? "primary" : "normal"
                text: Lang.t("TABBED_SHOP")

                Badge { objectName: "discountBadge"; x: parent.width - width + 8; y: -14 }
            }
        }
    }
}
