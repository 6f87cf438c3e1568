pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Social

EventView {
    id: root

    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1220
        height: 690
        title: Lang.t("EVENTS_TITLE")

        ScrollArea {
            id: list
            width: 330
            height: parent.height

            Column {
                width: list.width - 12
                spacing: 8

                ListBox { objectName: "customEvents"; width: parent.width; height: 2 * 112 + 8; emptyText: "" }
                Column {
                    id: mainEvents
                    objectName: "mainEvents"
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: 13

                        Tab {
                            required property int index

                            objectName: "event" + (index + 1)
                            width: mainEvents.width
                            size: Theme.textSmall
                            text: Lang.t("EVENT_NAME_" + (index + 1))
                        }
                    }
                }
            }
        }
        Item {
            x: list.width + Theme.margin
            width: parent.width - x
            height: parent.height

            Row {
                id: tabs
                spacing: Theme.gap

                Tab { objectName: "eventRules"; width: 200; icon: "emoji/📜"; text: Lang.t("EVENTS_RULES") }
                Tab { objectName: "eventHonours"; width: 200; icon: "emoji/🏆"; text: Lang.t("EVENTS_HONOURS") }
                Tab { objectName: "winStreaks"; width: 236; icon: "emoji/🔥"; text: Lang.t("RANKING_WIN_STREAKS") }
                Tab { objectName: "loseStreaks"; width: 236; icon: "emoji/🧊"; text: Lang.t("RANKING_LOSE_STREAKS") }
                Tab { objectName: "eventHeaven"; width: 150; text: Lang.t("RANKING_TDN_HEAVEN") }
                Tab { objectName: "eventEarth"; width: 150; text: Lang.t("RANKING_TDN_EARTH") }
                Tab { objectName: "eventPeople"; width: 150; text: Lang.t("RANKING_TDN_PEOPLE") }
                Button { objectName: "eventMail"; width: Theme.touch; icon: "emoji/✉️" }
            }
            Item {
                objectName: "rulesPanel"
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                Label { objectName: "rulesTitle"; width: parent.width; height: 44; size: Theme.textTitle; bold: true; color: Theme.gold }
                Label { objectName: "rulesInfo"; y: 44; width: parent.width; height: 32; size: Theme.textSmall; color: Theme.muted }
                Picture { objectName: "rulesPicture"; y: 84; width: parent.width; height: parent.height - y }
                Spinner { objectName: "rulesLoading"; anchors.centerIn: parent; width: 64; height: 64 }
                Label {
                    objectName: "rulesMissing"
                    y: 120
                    width: parent.width
                    wrap: true
                    color: Theme.muted
                    align: Text.AlignHCenter
                    text: Lang.t("EVENTS_NO_RULES")
                }
            }
            Item {
                objectName: "honoursPanel"
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }
                visible: false

                WebBoardPanel {
                    objectName: "eventBoard"
                    anchors.fill: parent

                    Row {
                        id: boardTabs
                        objectName: "boardTabs"
                        spacing: 8

                        Tab { id: firstBoardTab; objectName: "boardTab0"; width: 200; size: Theme.textSmall }
                        Tab { objectName: "boardTab1"; width: 200; size: Theme.textSmall }
                        Tab { objectName: "boardTab2"; width: 200; size: Theme.textSmall }
                        Tab { objectName: "boardTab3"; width: 200; size: Theme.textSmall }
                    }
                    WebTableLayout { anchors { fill: parent; topMargin: firstBoardTab.visible ? Theme.touch + 8 : 0 } }
                }
                Label {
                    objectName: "boardMissing"
                    y: 120
                    width: parent.width
                    color: Theme.muted
                    align: Text.AlignHCenter
                    text: Lang.t("EVENTS_NO_BOARD")
                }
            }
        }
    }
}
