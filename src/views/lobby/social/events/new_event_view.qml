pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Social

NewEventView {
    id: root

    anchors.fill: parent

    component Para: Label {
        width: parent.width
        wrap: true
    }

    Dimmer {}
    PopupFrame {
        width: 1180
        height: 680
        title: Lang.t("EVENTS_TITLE")

        ListBox { objectName: "newEventTitles"; width: 300; height: parent.height; emptyText: Lang.t("EVENTS_NONE") }
        Item {
            objectName: "newEventContent"
            x: 300 + Theme.margin
            width: parent.width - x
            height: parent.height

            Row {
                id: tabs
                spacing: Theme.gap

                Tab { objectName: "newEventRules"; width: 220; icon: "emoji/📜"; text: Lang.t("EVENTS_RULES") }
                Tab { objectName: "newEventHonours"; width: 220; icon: "emoji/🏆"; text: Lang.t("EVENTS_HONOURS") }
            }
            ScrollArea {
                id: rules
                objectName: "newEventRulesPanel"
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                Column {
                    width: rules.width - 16
                    spacing: Theme.gap

                    Label { objectName: "newEventTitle"; width: parent.width; size: Theme.textTitle; bold: true; color: Theme.gold }
                    Para { objectName: "newEventTime" }
                    Para { objectName: "newEventTarget" }
                    Para { objectName: "newEventText" }
                }
            }
            Item {
                objectName: "newEventHonoursPanel"
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                Label { objectName: "honourHeading"; width: parent.width - periods.width; height: Theme.touch; bold: true; color: Theme.gold }
                Row {
                    id: periods
                    anchors.right: parent.right
                    spacing: 8

                    Repeater {
                        model: 4

                        Tab {
                            required property int index

                            objectName: "period" + index
                            width: 150
                            size: Theme.textSmall
                        }
                    }
                }
                Row {
                    id: heads

                    // As many as the event has headings; they share the width, as each row's cells do.
                    property int shownColumns: 5

                    objectName: "honourColumns"
                    y: Theme.touch + 8
                    width: parent.width

                    Repeater {
                        model: 5

                        Label {
                            required property int index

                            objectName: "honourColumn" + index
                            visible: index < heads.shownColumns
                            width: heads.width / heads.shownColumns
                            height: 36
                            size: Theme.textSmall
                            bold: true
                            color: Theme.muted
                            align: Text.AlignHCenter
                        }
                    }
                }
                ListBox { objectName: "honourRows"; y: heads.y + 40; width: parent.width; height: parent.height - y }
            }
        }
    }
}
