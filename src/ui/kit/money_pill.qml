// An amount beside its currency's coin. In code it is a Label.
import QtQuick
import Portal.Ui

LabelBase {
    id: root

    property int moneyType: 0
    property int size: 26
    property alias lineColor: plate.lineColor

    color: [Theme.gold, Theme.ice, Theme.success][moneyType]
    implicitWidth: 270
    implicitHeight: 56
    shownIn: amount

    Plate {
        id: plate
        anchors.fill: parent
        radius: height / 2
        topColor: Theme.night
        bottomColor: Theme.night
        lineColor: Theme.violet
        lift: 0
    }
    Picture {
        id: coin
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 16
        height: width
        source: ["builtin/coin", "builtin/gem", "builtin/fish_coin"][root.moneyType]
    }
    CountingLabel {
        id: amount
        anchors { fill: parent; leftMargin: coin.width + 20; rightMargin: 18 }
        color: root.color
        size: root.size
        bold: true
        // An amount in full or short, so that a balance that changes at every spin never waits for a pair of digits
        // shaped the first time.
        ahead: "0123456789.,"
    }
}
