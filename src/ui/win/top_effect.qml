import QtQuick
import Portal.Ui

TopEffect {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: 0.8 * Math.max(pot.shown, thangTo.shown, trungLon.shown, trungSieuLon.shown)
    }
    // Effects that play together stand side by side, and shrink to fit. The node places them by their widths, which
    // are none while hidden.
    Item {
        objectName: "effectRow"
        anchors.centerIn: parent
        scale: width > root.width ? root.width / width : 1

        GetMoneyEffectLayout { id: pot; objectName: "pot"; grade: "pot" }
        GetMoneyEffectLayout { id: thangTo; objectName: "thangTo"; grade: "thang_to" }
        GetMoneyEffectLayout { id: trungLon; objectName: "trungLon"; grade: "trung_lon" }
        GetMoneyEffectLayout { id: trungSieuLon; objectName: "trungSieuLon"; grade: "trung_sieu_lon" }
    }
}
