// The colours and measures of every screen.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#0d0a1f"
    readonly property color panelTop: "#2a1b4a"
    readonly property color panelBottom: "#150f2b"
    readonly property color gold: "#f5c451"
    readonly property color text: "#fff7e6"
    readonly property color muted: "#b9aed6"
    readonly property color alert: "#d8343f"
    readonly property color success: "#3ecf8e"

    readonly property color goldLight: "#ffe08a"
    readonly property color goldDark: "#d9921f"
    readonly property color goldLine: "#b98a35"
    readonly property color textOnGold: "#3a2206"
    readonly property color violet: "#4b3583"
    readonly property color violetDark: "#2b1a52"
    readonly property color violetLine: "#7a5fc0"
    readonly property color ice: "#bfe3ff"
    readonly property color row: "#1affffff"
    readonly property color shadow: "#59000000"
    readonly property color dim: "#b3050310"

    readonly property int textSmall: 20
    readonly property int textBody: 24
    readonly property int textTitle: 30
    readonly property int textHuge: 44

    readonly property int touch: 64
    readonly property int radius: 14
    readonly property int gap: 12
    readonly property int margin: 24
    // The lane at the screen's right edge that the floating launcher's buttons take over every scene; what must stay in
    // sight keeps out of it.
    readonly property int launcherLane: 124
}
