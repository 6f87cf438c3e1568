pragma ComponentBehavior: Bound
// What a round-detail popup shows: the result between the two sides' totals, the best win, and every bet.
import QtQuick
import Portal.Ui
import Portal.Views

Item {
    id: root

    property string firstTitle
    property string secondTitle
    property color firstColor: Theme.gold
    property color secondColor: Theme.ice
    // A game whose detail does not step through the strip goes without them.
    property bool hasArrows: true
    // The pictures of the result: three dice by default.
    property int outcomeCount: 3
    property int outcomeWidth: 64
    property int outcomeHeight: 64

    component SideTotals: Column {
        id: totals

        property alias title: heading.text
        property alias color: heading.color
        property string prefix

        width: 300
        spacing: 2

        Label { id: heading; width: parent.width; size: Theme.textBody; bold: true; align: Text.AlignHCenter }
        Label { objectName: totals.prefix + "Staked"; width: parent.width; size: Theme.textSmall; align: Text.AlignHCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Label { size: Theme.textSmall; color: Theme.muted; text: Lang.t("COLUMN_REFUND") }
            Label { objectName: totals.prefix + "Refunded"; size: Theme.textSmall; color: Theme.muted }
        }
    }
    component Score: Label {
        width: 72
        height: 56
        size: Theme.textHuge
        bold: true
        align: Text.AlignHCenter
    }

    anchors.fill: parent

    Button { objectName: "previousRound"; x: 0; y: 0; width: Theme.touch; height: Theme.touch; icon: "emoji/◀️"; visible: root.hasArrows }
    Label { objectName: "roundTitle"; x: Theme.touch; width: parent.width - 2 * Theme.touch; height: Theme.touch; size: Theme.textBody; bold: true; align: Text.AlignHCenter }
    Button { objectName: "nextRound"; x: parent.width - width; y: 0; width: Theme.touch; height: Theme.touch; icon: "emoji/▶️"; visible: root.hasArrows }

    SideTotals { x: 0; y: 70; prefix: "first"; title: root.firstTitle; color: root.firstColor }
    Score { objectName: "firstScore"; x: 300; y: 80; color: root.firstColor; visible: false }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        spacing: root.outcomeCount > 3 ? 4 : 10

        Repeater {
            model: root.outcomeCount

            Picture {
                required property int index

                objectName: "outcome" + index
                width: root.outcomeWidth
                height: root.outcomeHeight
            }
        }
    }
    Score { objectName: "secondScore"; x: parent.width - 372; y: 80; color: root.secondColor; visible: false }
    SideTotals { x: parent.width - width; y: 70; prefix: "second"; title: root.secondTitle; color: root.secondColor }
    Label { objectName: "bestWin"; y: 156; width: parent.width; size: Theme.textSmall; align: Text.AlignHCenter; visible: false }

    DataTableLayout { objectName: "bets"; anchors { fill: parent; topMargin: 190 } }
    // The columns of both sides are as wide, so this parts them.
    Rectangle { x: parent.width / 2 - 1; y: 190; width: 2; height: parent.height - y; color: Theme.goldLine }
}
