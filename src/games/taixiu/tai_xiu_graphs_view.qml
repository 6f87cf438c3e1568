pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Taixiu

TaiXiuGraphsView {
    id: root

    readonly property var dieColors: ["#ff6b6b", "#3ecf8e", "#5aa9ff"]

    component Frame: Panel {
        property alias heading: caption.text

        Label { id: caption; x: Theme.gap; y: 4; height: 32; size: Theme.textSmall; color: Theme.muted }
    }

    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TX_GRAPHS_TITLE")
        width: 1200
        height: 710

        Label { objectName: "graphTitle"; width: parent.width - 360; height: 36; size: Theme.textBody; bold: true }
        Row {
            x: parent.width - width
            height: 36
            spacing: Theme.gap

            GraphMark { anchors.verticalCenter: parent.verticalCenter; isBig: true; width: 28; height: 28 }
            Label { objectName: "bigCount"; anchors.verticalCenter: parent.verticalCenter; size: Theme.textBody; bold: true; color: Theme.gold }
            Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.textSmall; text: Lang.t("TX_BIG") }
            GraphMark { anchors.verticalCenter: parent.verticalCenter; isBig: false; width: 28; height: 28 }
            Label { objectName: "smallCount"; anchors.verticalCenter: parent.verticalCenter; size: Theme.textBody; bold: true; color: Theme.ice }
            Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.textSmall; text: Lang.t("TX_SMALL") }
        }
        Spinner { objectName: "graphLoading"; anchors.centerIn: parent; visible: false }

        TaiXiuGraph {
            id: sequence
            objectName: "sequence"
            y: 40
            width: parent.width
            height: 48

            Row {
                anchors.centerIn: parent
                spacing: 8

                Repeater {
                    model: sequence.marks

                    GraphMark { required property var modelData; isBig: modelData.isBig; width: 40; height: 40 }
                }
            }
        }
        Frame {
            y: 96
            width: 760
            height: 262
            heading: Lang.t("TX_GRAPH_ROAD")

            TaiXiuGraph {
                id: road
                objectName: "road"
                x: Theme.gap
                y: 40
                width: parent.width - 2 * Theme.gap
                height: parent.height - 44

                Repeater {
                    model: road.marks

                    GraphMark {
                        required property var modelData

                        x: modelData.column * 35
                        y: modelData.row * 31
                        width: 30
                        height: 30
                        isBig: modelData.isBig
                        value: modelData.value
                    }
                }
            }
        }
        Frame {
            x: 772
            y: 96
            width: parent.width - x
            height: 262
            heading: Lang.t("TX_GRAPH_DICE_SWITCH")

            Column {
                x: Theme.gap
                y: 44
                spacing: Theme.gap

                Repeater {
                    model: 3

                    Tab {
                        id: dieToggle

                        required property int index

                        objectName: "dieToggle" + index
                        width: 320
                        exclusive: false
                        size: Theme.textSmall
                        icon: "builtin/dice/die_" + (index + 1)
                        text: Lang.t("TX_GRAPH_DIE") + " " + (index + 1)

                        Rectangle { x: parent.width - 40; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; radius: 12; color: root.dieColors[dieToggle.index] }
                    }
                }
            }
        }
        // The totals have two digits in a mark, the dice one: the totals take the room for larger marks.
        Frame {
            id: totalsFrame

            y: 366
            width: Math.round(parent.width * 0.57)
            height: parent.height - y
            heading: Lang.t("TX_GRAPH_TOTALS")

            LineGraph { objectName: "totals"; anchors { fill: parent; margins: Theme.gap; topMargin: 40 } }
        }
        Frame {
            x: totalsFrame.width + Theme.gap
            y: 366
            width: parent.width - x
            height: parent.height - y
            heading: Lang.t("TX_GRAPH_DICE")

            Repeater {
                model: 3

                LineGraph {
                    required property int index

                    objectName: "dieLine" + index
                    anchors { fill: parent; margins: Theme.gap; topMargin: 40 }
                    markBySide: false
                    lineColor: root.dieColors[index]
                    markColor: root.dieColors[index]
                    markSize: 28
                }
            }
        }
    }
}
