// A fold-out tab of shortcuts to the portal's pages: a button whose cross turns as the tab opens, and the tab's
// buttons beside it. The menu and the game each have one, told apart by the suffix of their names.
import QtQuick
import Portal.Ui
import Portal.Fish

Item {
    id: root

    property string suffix
    // Which way the tab opens from its button: "up", or "right" with its foot level with the button's.
    property string opens: "right"
    default property alias buttons: grid.data
    property alias columns: grid.columns

    width: Theme.touch
    height: Theme.touch

    UIButton {
        objectName: "fishTab" + root.suffix
        anchors.fill: parent

        ButtonFace { anchors.fill: parent; kind: tab.visible ? "selected" : "normal" }
        ClickSound {}
        Label {
            objectName: "fishTabCross" + root.suffix
            anchors.centerIn: parent
            text: "+"
            size: 44
            bold: true
            color: Theme.gold
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }
    Item {
        id: tab

        objectName: "fishTabPanel" + root.suffix
        x: root.opens === "up" ? 0 : root.width + Theme.gap
        y: root.opens === "up" ? -height - Theme.gap : root.height - height
        width: grid.width + 2 * Theme.gap
        height: grid.height + 2 * Theme.gap
        visible: false
        z: 5

        Plate { anchors.fill: parent; topColor: "#e60b2f4f"; bottomColor: "#e6072036"; lineColor: "#7fd0ff" }
        Grid {
            id: grid

            x: Theme.gap
            y: Theme.gap
            columns: 1
            spacing: Theme.gap

            Button { objectName: "fishCashIn"; width: 250; icon: "emoji/💳"; text: Lang.t("FISH_CASH_IN"); ClickSound {} }
            Button { objectName: "fishCashOut"; width: 250; icon: "emoji/💵"; text: Lang.t("FISH_CASH_OUT"); ClickSound {} }
            Button { objectName: "fishEvents"; width: 250; icon: "emoji/🎉"; text: Lang.t("FISH_EVENTS"); ClickSound {} }
            Button { objectName: "fishOffers"; width: 250; icon: "emoji/🎁"; text: Lang.t("FISH_OFFERS"); ClickSound {} }
            Button { objectName: "fishSupport"; width: 250; icon: "emoji/🎧"; text: Lang.t("FISH_SUPPORT"); ClickSound {} }
            Button { objectName: "fishOtp"; width: 250; icon: "emoji/🔐"; text: Lang.t("FISH_OTP"); ClickSound {} }
        }
    }
}
