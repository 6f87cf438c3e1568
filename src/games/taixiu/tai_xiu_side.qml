import QtQuick
import Portal.Ui
import Portal.Taixiu

TaiXiuSide {
    id: root

    property alias title: heading.text
    property alias range: rule.text
    property alias fieldName: field.objectName

    width: 250
    height: 310

    Picture {
        id: glow
        objectName: "winMark"
        anchors.centerIn: heading
        width: 300
        height: 300
        source: "builtin/glow"
        opacity: 0.7
        visible: false
    }
    Label {
        id: heading
        objectName: "sideTitle"
        width: root.width
        height: 104
        size: 72
        bold: true
        align: Text.AlignHCenter
        color: glow.visible ? Theme.goldLight : Theme.text
    }
    Label { id: rule; y: 98; width: root.width; size: 22; align: Text.AlignHCenter }
    Label {
        objectName: "totalBet"
        y: 126
        width: root.width
        height: 48
        size: 34
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
    UIButton {
        id: field
        y: 178
        width: root.width
        height: Theme.touch

        Plate { anchors.fill: parent; topColor: Theme.night; bottomColor: Theme.panelBottom }
        Rectangle {
            objectName: "selected"
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { width: 3; color: Theme.goldLight }
            visible: false
        }
        Label { anchors { fill: parent; margins: 10 } text: field.text; size: 26; bold: true; align: Text.AlignHCenter }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: 8

        Label { id: caption; text: Lang.t("TX_YOUR_BET"); size: Theme.textSmall; height: 30 }
        Label {
            objectName: "ownBet"
            width: Math.min(Math.ceil(implicitWidth), root.width - caption.width)
            height: 30
            size: 22
            bold: true
            color: Theme.goldLight
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 282
        spacing: 8

        Picture { width: 28; height: 28; source: "emoji/👥" }
        Label { objectName: "betCount"; height: 28; size: Theme.textSmall }
    }
}
