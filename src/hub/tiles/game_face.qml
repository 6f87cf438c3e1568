// The look of a game's tile or launcher button.
import QtQuick
import Portal.Ui
import Portal.Hub

Item {
    id: root

    required property GameButton button
    property bool showsWinRate: true

    readonly property color tint: button.isMaintenance ? "#565468" : button.color
    readonly property real captionHeight: Math.max(40, Math.min(60, height * 0.25))
    readonly property real artHeight: height - captionHeight
    readonly property bool isWaiting: !button.isAvailable && !button.isMaintenance
    readonly property bool showsPot: pot.text !== "" && !button.isDownloading && !button.hasFailed
    readonly property real lineRoom: showsPot || button.isDownloading || button.hasFailed ? 32 : 0

    Plate {
        anchors.fill: parent
        radius: 18
        topColor: root.tint
        bottomColor: Qt.darker(root.tint, 2.8)
        lineColor: Theme.goldLine
    }
    Picture {
        anchors.centerIn: art
        width: Math.min(root.width, art.width * 1.6)
        height: width
        source: "builtin/glow"
        opacity: 0.7
    }
    Picture {
        id: art
        x: Math.max((root.width - width) / 2, rate.visible ? rate.x + rate.width + 4 : 0)
        y: (root.artHeight - root.lineRoom - height) / 2 + 2
        width: Math.min(root.width * 0.6, (root.artHeight - root.lineRoom) * 0.8)
        height: width
        source: root.button.icon
        grey: root.button.isMaintenance
        opacity: root.button.isMaintenance ? 0.45 : 1
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        height: root.captionHeight - 2
        radius: 16
        color: "#8c000000"

        Label {
            objectName: "gameTitle"
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            text: root.button.text
            size: root.captionHeight > 48 ? 28 : Theme.textBody
            bold: true
            align: Text.AlignHCenter
        }
    }

    // The line above the title shows one thing at a time.
    Item {
        x: 12
        y: root.artHeight - height - 4
        width: root.width - 2 * x
        height: 32

        Rectangle {
            anchors.fill: parent
            visible: root.showsPot
            radius: height / 2
            color: Theme.dim
            border.color: Theme.goldLine
        }
        PotLabelLayout {
            id: pot
            objectName: "pot0"
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            visible: root.showsPot
            countSeconds: 1
            size: 22
            align: Text.AlignHCenter
        }
        ProgressBar {
            objectName: "downloadProgress"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: root.button.isDownloading
            value: root.button.progress
        }
        Badge {
            objectName: "downloadFailed"
            anchors.fill: parent
            visible: root.button.hasFailed && root.isWaiting
            text: Lang.t("GAME_RETRY")
        }
    }

    Label {
        id: rate
        objectName: "winRate"
        x: 10
        y: 6
        visible: root.showsWinRate && text !== "" && !root.button.isMaintenance
        size: Theme.textSmall
        bold: true
    }
    Picture {
        objectName: "downloadMark"
        x: root.width - width - 8
        y: 8
        width: 40
        height: 40
        visible: root.isWaiting && !root.button.isDownloading
        source: "builtin/download"
    }
    Badge {
        objectName: "eventMark"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        height: 28
        visible: false
        fill: Theme.gold
        color: Theme.textOnGold
        text: Lang.t("GAME_EVENT")
    }
    Badge {
        objectName: "maintenanceMark"
        anchors.centerIn: art
        width: Math.min(implicitWidth + 12, root.width - 16)
        height: 38
        visible: root.button.isMaintenance
        text: Lang.t("GAME_MAINTENANCE")
    }
}
