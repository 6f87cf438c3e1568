import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyViewManager {
    id: root

    anchors.fill: parent

    Backdrop {}
    PageSwitcher {
        id: pages
        objectName: "pages"
        anchors { fill: parent; margins: Theme.margin; topMargin: topPanel.height + 18; bottomMargin: bottomPanel.barHeight + 22 }
    }
    C52LobbyViewLayout { objectName: "cardRooms"; anchors { fill: pages; margins: -4 } }
    BottomPanelViewLayout { id: bottomPanel; objectName: "bottomPanel" }
    TopPanelViewLayout { id: topPanel; objectName: "topPanel" }
    BarMenuLayout {
        objectName: "topMenu"
        menuX: root.width - 300 - Theme.margin
        menuY: topPanel.height + Theme.gap

        Button { objectName: "openHistory"; width: 300; icon: "emoji/📜"; text: Lang.t("TABBED_HISTORY") }
        Button { objectName: "openGiftCode"; width: 300; icon: "emoji/🎁"; text: Lang.t("TABBED_GIFT_CODE") }
        Button { objectName: "openVip"; width: 300; icon: "emoji/👑"; text: "VIP" }
        Button { objectName: "openOtp"; width: 300; icon: "emoji/🔐"; text: "OTP" }
        Button {
            objectName: "sound"
            width: 300
            icon: soundOff.visible ? "emoji/🔇" : "emoji/🔊"
            text: soundOff.visible ? Lang.t("TABBED_SOUND_OFF") : Lang.t("TABBED_SOUND_ON")

            Item { id: soundOff; objectName: "soundOff"; anchors.fill: parent }
        }
        Button { objectName: "logout"; width: 300; kind: "danger"; icon: "emoji/🚪"; text: Lang.t("TABBED_LOG_OUT") }
    }
    LobbyRoomViewLayout { objectName: "roomsByBet" }
    LoginViewManagerLayout { objectName: "loginPopup" }
}
