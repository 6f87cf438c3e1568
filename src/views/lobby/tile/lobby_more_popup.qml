// The tile lobby's buttons that its bars have no room for.
import QtQuick
import Portal.Ui

UIPopUp {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: grid.width + 2 * Theme.margin
        height: grid.height + 128
        title: Lang.t("LOBBY_MORE")

        Grid {
            id: grid
            columns: visibleChildren.length > 6 ? 3 : 2
            spacing: Theme.gap

            Entry { objectName: "openMissions"; icon: "emoji/🎯"; text: Lang.t("LOBBY_MISSIONS") }
            Entry { objectName: "openGiftCode"; icon: "emoji/🎟️"; text: Lang.t("LOBBY_GIFT_CODE") }
            Entry { objectName: "openGifts"; icon: "emoji/🎁"; text: Lang.t("LOBBY_GIFTS") }
            Entry { objectName: "openSpecialOffer"; icon: "emoji/🏷️"; text: Lang.t("LOBBY_SPECIAL_OFFER") }
            Entry { objectName: "openGoldenPig"; icon: "emoji/🐷"; text: Lang.t("LOBBY_GOLDEN_PIG") }
            Entry { objectName: "openRichList"; icon: "emoji/💰"; text: Lang.t("LOBBY_RICH_LIST") }
            Entry { objectName: "openInvite"; icon: "emoji/🤝"; text: Lang.t("LOBBY_INVITE") }
            Entry { objectName: "openVault"; icon: "emoji/🏦"; text: Lang.t("LOBBY_VAULT") }
            Entry { objectName: "openCashOut"; icon: "emoji/💸"; text: Lang.t("LOBBY_CASH_OUT") }
            Entry { objectName: "openAgents"; icon: "emoji/💼"; text: Lang.t("LOBBY_AGENTS") }
            Entry { objectName: "openAgentsTab"; icon: "emoji/💳"; text: Lang.t("LOBBY_AGENT_TOP_UP") }
            Entry { objectName: "openOtp"; icon: "emoji/🔐"; text: "OTP" }
            Entry { objectName: "openGamePicker"; icon: "emoji/📥"; text: Lang.t("LOBBY_GET_GAMES") }
            Entry { objectName: "callHotline"; icon: "emoji/📞"; text: Lang.t("LOBBY_HOTLINE") }
            Entry { objectName: "openFanpage"; icon: "emoji/👥"; text: Lang.t("LOBBY_FANPAGE") }
        }
    }

    component Entry: Button { width: 300; height: 76 }
}
