import QtQuick
import Portal.Ui

GetMoneyEffect {
    id: root

    // "pot", "thang_to", "trung_lon" or "trung_sieu_lon"
    property string grade: "pot"
    // Its place in the row is kept while it is over, so that showing it again moves nothing.
    width: group.width
    height: group.height

    Item {
        id: group
        objectName: "groupCanvas"
        anchors.centerIn: parent
        width: 760
        height: 440
        opacity: 0

        Rotor {
            objectName: "burst"
            anchors.centerIn: parent
            turning: false
            width: 720
            height: width
            speed: -30

            Picture { anchors.fill: parent; source: "builtin/win/burst" }
        }
        Picture {
            objectName: "target"
            anchors.fill: parent
            source: "builtin/win/" + root.grade

            Label {
                objectName: "winTitle"
                x: 90
                y: 290 - height / 2
                width: 580
                size: 60
                bold: true
                align: Text.AlignHCenter
                text: Lang.t("WIN_" + root.grade.toUpperCase())
            }
            CountingLabel {
                objectName: "winAmount"
                x: 155
                y: 384 - height / 2
                width: 450
                size: 50
                bold: true
                color: Theme.goldLight
                align: Text.AlignHCenter
                // It counts up through figures in full at every frame: their pairs of digits are shaped before the first.
                ahead: "0123456789.,"
            }
        }
        AutoDisable {
            objectName: "sparks"
            sparkling: false
            Spark { x: 60; y: 120 }
            Spark { x: 650; y: 70; width: 80 }
            Spark { x: 250; y: -40; width: 72 }
            Spark { x: 700; y: 340 }
            Spark { x: 520; y: -20 }
            Spark { x: 10; y: 330; width: 72 }
            Spark { x: 580; y: 170; width: 44 }
        }
    }

    component Spark: Picture { width: 56; height: width; source: "builtin/win/sparkle" }
}
