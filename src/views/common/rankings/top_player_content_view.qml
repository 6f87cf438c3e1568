import QtQuick
import Portal.Ui
import Portal.Views

TopPlayerContentView {
    id: root

    objectName: "rankingPage"
    anchors.fill: parent

    component Heading: Label {
        y: Theme.touch - height
        width: 170
        color: Theme.muted
        size: Theme.textSmall
        bold: true
        align: Text.AlignRight
    }

    TabButtonManager {
        objectName: "rankingTabs"
        anchors.fill: parent
        clip: true

        Row {
            id: tabs
            objectName: "selectables"
            spacing: Theme.gap

            Tab { objectName: "richestTab"; width: 240; icon: "emoji/💰"; text: Lang.t("RANKING_RICHEST") }
            Tab { id: levelTab; objectName: "levelTab"; width: 240; icon: "emoji/⭐"; text: Lang.t("RANKING_LEVELS") }
        }
        Item {
            objectName: "contents"
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }

            ListBox { objectName: "richestList"; anchors.fill: parent; loadsOnShow: true }
            ListBox { objectName: "levelList"; anchors.fill: parent; loadsOnShow: true; childPoolName: "TopLevelItemView" }
        }
    }
    Heading { x: root.width - width - 214; visible: levelTab.isOn; text: Lang.t("COLUMN_LEVEL") }
    Heading { x: root.width - width - 34; text: levelTab.isOn ? Lang.t("COLUMN_EXPERIENCE") : Lang.t("COLUMN_BALANCE") }
}
