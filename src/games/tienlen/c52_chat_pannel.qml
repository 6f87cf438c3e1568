import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Tienlen

C52ChatPannel {
    id: root

    Button { objectName: "roomChat"; x: 1160; y: 14; width: 104; icon: "emoji/💬" }

    Item {
        objectName: "chatBox"
        anchors.fill: parent

        Blocker {}
        Panel {
            id: box
            x: 700
            y: 90
            width: 440
            height: 540
            topColor: "#14565c"

            Label {
                x: Theme.margin
                y: Theme.gap
                height: Theme.touch
                text: Lang.t("TLMN_CHAT")
                size: Theme.textTitle
                bold: true
                color: Theme.gold
            }
            CloseButton { objectName: "closeChat"; anchors { right: parent.right; top: parent.top; margins: 6 } }
            ScrollArea {
                id: area
                x: Theme.gap
                y: 80
                width: box.width - 2 * Theme.gap
                height: icons.y - y - Theme.gap
                contentHeight: lines.height
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                Column { id: lines; objectName: "chatContent"; width: area.width - 12 }
            }
            Flow {
                id: icons
                objectName: "chatIcons"
                x: Theme.gap
                y: input.y - height - Theme.gap
                width: box.width - 2 * Theme.gap
                spacing: 6

                Repeater {
                    model: 6
                    Button {
                        required property int index

                        objectName: "chatIcon" + (index + 1)
                        width: 64
                        height: 64
                    }
                }
            }
            ChatInputLayout { id: input; x: Theme.gap; y: box.height - height - Theme.gap; width: box.width - 2 * Theme.gap }
        }
    }
}
