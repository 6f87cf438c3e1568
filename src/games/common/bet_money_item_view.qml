import QtQuick
import Portal.Ui
import Portal.Games

BetMoneyItemView {
    anchors.centerIn: parent
    width: 36
    height: 36

    Picture { anchors.fill: parent; source: "builtin/coin" }
    Label { objectName: "betName"; x: 44; y: -10; width: 180; size: Theme.textSmall }
    Label { objectName: "betMoney"; x: 44; y: 14; width: 180; bold: true; color: Theme.gold }
}
