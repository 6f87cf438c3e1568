import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaMainView {
    id: scene

    readonly property color felt: "#0f6b4a"

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0a3d2c" }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    XocDiaGameManager { objectName: "gameManager" }

    Item {
        id: table

        anchors.centerIn: parent
        width: 1280
        height: 720

        Rectangle {
            x: 150
            y: 40
            width: 980
            height: 560
            radius: 280
            gradient: Gradient {
                GradientStop { position: 0; color: "#17905f" }
                GradientStop { position: 1; color: scene.felt }
            }
            border { width: 6; color: Theme.goldLine }
        }
        // The table's children come in the order that the dimming layer's three places need: below the doors, below
        // the countdown (doors, seats and the bottom bar dimmed) and below the bowl.
        Rectangle { objectName: "tableDimmer"; anchors.fill: parent; color: "#73000000" }

        XocDiaDoorViewLayout { door: 0; x: 310; y: 140; width: 250; height: 150; title: Lang.t("XOCDIA_EVEN") }
        XocDiaDoorViewLayout { door: 1; x: 720; y: 140; width: 250; height: 150; title: Lang.t("XOCDIA_ODD") }
        XocDiaDoorViewLayout { door: 2; x: 310; y: 300; width: 157; height: 96; coins: [1, 1, 1, 1] }
        XocDiaDoorViewLayout { door: 3; x: 477; y: 300; width: 157; height: 96; coins: [0, 0, 0, 0] }
        XocDiaDoorViewLayout { door: 4; x: 644; y: 300; width: 157; height: 96; coins: [0, 1, 1, 1] }
        XocDiaDoorViewLayout { door: 5; x: 811; y: 300; width: 157; height: 96; coins: [1, 0, 0, 0] }

        XocDiaSeatViewLayout { index: 0; x: 588; y: 6 }
        XocDiaSeatViewLayout { index: 1; x: 588; y: 404 }
        XocDiaSeatViewLayout { index: 2; x: 718; y: 404 }
        XocDiaSeatViewLayout { index: 3; x: 848; y: 404 }
        XocDiaSeatViewLayout { index: 4; x: 1000; y: 290 }
        XocDiaSeatViewLayout { index: 5; x: 1000; y: 162 }
        XocDiaSeatViewLayout { index: 6; x: 1000; y: 34 }
        XocDiaSeatViewLayout { index: 7; x: 176; y: 34 }
        XocDiaSeatViewLayout { index: 8; x: 176; y: 162 }
        XocDiaSeatViewLayout { index: 9; x: 176; y: 290 }
        XocDiaSeatViewLayout { index: 10; x: 328; y: 404 }
        XocDiaSeatViewLayout { index: 11; x: 458; y: 404 }

        XocDiaBottomViewLayout { objectName: "bottomBar"; y: 720 - height; width: 1280 }

        Item {
            objectName: "countdown"
            x: 700
            y: 120
            width: 64
            height: 64

            Rectangle { anchors.fill: parent; radius: 32; color: Theme.night; border { width: 3; color: Theme.goldLine } }
            ProgressBar { objectName: "countdownFill"; x: 8; y: 50; width: 48; height: 8; color: Theme.gold }
            Label { objectName: "countdownText"; anchors.centerIn: parent; width: 56; size: Theme.textBody; bold: true; color: Theme.gold; align: Text.AlignHCenter }
        }
        Item {
            objectName: "bowl"
            x: 572
            y: 146
            width: 136
            height: 136

            Picture { anchors.fill: parent; source: "xocdia/plate" }
            Grid {
                anchors.centerIn: parent
                columns: 2
                spacing: 8

                Repeater {
                    model: 4

                    Picture {
                        required property int index

                        objectName: "coin" + index
                        width: 34
                        height: 34
                        source: "xocdia/coin_red"
                    }
                }
            }
            Picture { objectName: "lid"; anchors { fill: parent; margins: -6 } source: "xocdia/lid" }
        }

        Button { objectName: "tableMenu"; x: Theme.gap; y: Theme.gap; width: Theme.touch; icon: "emoji/☰" }
        Button { objectName: "seatChat"; x: Theme.gap; y: 88; width: Theme.touch; icon: "emoji/💬" }
        Button { objectName: "tableCashIn"; x: 1280 - width - Theme.gap; y: Theme.gap; width: 172; kind: "primary"; size: Theme.textSmall; icon: "builtin/coin"; text: Lang.t("XOCDIA_CASH_IN") }
        // On the left, clear of the floating launcher at the right edge.
        Column {
            x: Theme.gap
            y: 168
            spacing: 6

            Label { width: 144; text: Lang.t("XOCDIA_LAST_ROUNDS"); size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
            XocDiaTimeSheetLayout { objectName: "timeSheet"; x: 12 }
        }
        Button { objectName: "standingLeft"; x: Theme.gap; y: 548; width: 120; size: Theme.textSmall; icon: "emoji/🧍"; text: "0" }
        Button { objectName: "standingRight"; x: 1280 - width - Theme.gap; y: 548; width: 120; size: Theme.textSmall; icon: "emoji/🧍"; text: "0" }
        Item { objectName: "standingPlace"; x: 72; y: 560; width: 2; height: 2 }

        Item {
            objectName: "purchasePanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 298
            width: 560
            height: 100

            Panel { anchors.fill: parent }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Label { objectName: "purchaseEven"; width: 250; height: Theme.touch; text: Lang.t("XOCDIA_EVEN_ON_SALE"); color: Theme.gold; bold: true; align: Text.AlignHCenter }
                Label { objectName: "purchaseOdd"; width: 250; height: Theme.touch; text: Lang.t("XOCDIA_ODD_ON_SALE"); color: Theme.gold; bold: true; align: Text.AlignHCenter }
                Button { objectName: "buyEven"; width: 220; kind: "primary"; text: Lang.t("XOCDIA_BUY_EVEN") }
                Button { objectName: "buyOdd"; width: 220; kind: "primary"; text: Lang.t("XOCDIA_BUY_ODD") }
            }
        }
        Item {
            objectName: "stepStrip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 546
            width: 720
            height: 56

            Rectangle { anchors.fill: parent; radius: 28; color: "#e6102a20"; border { width: 2; color: Theme.goldLine } }
            Label { objectName: "stepText"; anchors.centerIn: parent; width: parent.width - 40; color: Theme.text; align: Text.AlignHCenter }
        }
        Item {
            objectName: "errorStrip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 546
            width: 720
            height: 56

            Rectangle { anchors.fill: parent; radius: 28; color: "#f2501018"; border { width: 2; color: Theme.alert } }
            Label { objectName: "errorText"; anchors.centerIn: parent; width: parent.width - 40; color: Theme.text; align: Text.AlignHCenter }
        }
        Label { objectName: "debug"; x: 160; y: 4; width: 300; size: Theme.textSmall; color: Theme.muted }
    }

    XocDiaShakeViewLayout { objectName: "shakePopup" }
    XocDiaStandingViewLayout { objectName: "standingPopup" }
    XocDiaMenuViewLayout { objectName: "menuPopup" }
    XocDiaInviteViewLayout { objectName: "invitePopup" }
}
