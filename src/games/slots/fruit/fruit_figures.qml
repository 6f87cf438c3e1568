pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

// The machine's figures of winners, losers and the pot, each shown as the server allows.
Row {
    spacing: 28

    Repeater {
        model: [["winUserMoney", "FRUIT_WIN_USER"], ["loseUserMoney", "FRUIT_LOSE_USER"], ["potPosition", "FRUIT_POT_POSITION"]]
        Row {
            id: figure
            required property var modelData
            spacing: 8
            // The caption follows its figure; the row itself stays, so that it never hides the figure for good.
            Label { visible: value.visible; text: Lang.t(figure.modelData[1]); size: Theme.textSmall; color: Theme.muted }
            Label { id: value; objectName: figure.modelData[0]; size: Theme.textSmall; bold: true; color: Theme.gold }
        }
    }
}
