import QtQuick
import Portal.Ui

MoneyIconView {
    id: root

    implicitWidth: 40
    implicitHeight: 40

    Picture { anchors.fill: parent; source: root.isGold ? "builtin/coin" : "builtin/gem" }
}
