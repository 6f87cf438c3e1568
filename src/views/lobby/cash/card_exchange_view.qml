// One card on offer.
import QtQuick
import Portal.Ui
import Portal.Cash

CardExchangeView {
    id: root

    width: 280
    height: 140

    Panel { anchors.fill: parent }
    Label { x: 0; y: 10; width: parent.width; height: 60; size: 44; text: "🎴"; align: Text.AlignHCenter }
    Label { objectName: "cardValue"; y: 76; width: parent.width; height: 50; size: Theme.textTitle; bold: true; color: Theme.gold; align: Text.AlignHCenter }
}
