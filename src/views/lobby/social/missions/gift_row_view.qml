import QtQuick
import Portal.Ui
import Portal.Social

GiftRowView {
    id: root

    height: 52

    Picture { y: 4; width: 44; height: 44; source: root.kind === 0 ? "builtin/coin" : root.kind === 1 ? "builtin/gem" : "emoji/🎁" }
    Label {
        objectName: "giftText"
        x: 54
        width: root.width - x
        height: root.height
        bold: true
        color: root.kind === 0 ? Theme.gold : root.kind === 1 ? Theme.ice : Theme.text
    }
}
