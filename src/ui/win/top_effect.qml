import QtQuick
import Portal.Ui

TopEffect {
    id: root

    anchors.fill: parent

    // The node dims the scene as far as the most shown effect shows.
    Rectangle {
        objectName: "effectDim"
        anchors.fill: parent
        color: Theme.dim
        opacity: 0
    }
    // Effects that play together stand side by side about its centre, and shrink to fit. The node places and scales
    // those that show; the row keeps the size of one.
    Item {
        objectName: "effectRow"
        anchors.centerIn: parent
        width: pot.width
        height: pot.height

        GetMoneyEffectLayout { id: pot; objectName: "pot"; grade: "pot" }
        GetMoneyEffectLayout { id: thangTo; objectName: "thangTo"; grade: "thang_to" }
        GetMoneyEffectLayout { id: trungLon; objectName: "trungLon"; grade: "trung_lon" }
        GetMoneyEffectLayout { id: trungSieuLon; objectName: "trungSieuLon"; grade: "trung_sieu_lon" }
    }
}
