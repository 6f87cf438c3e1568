// The lines of a ChatPannel above its input. It keeps to the newest line unless the player has scrolled back.
import QtQuick
import Portal.Ui
import Portal.Views

Item {
    id: root

    property alias sendKind: input.sendKind

    ScrollArea {
        id: area

        property bool follows: true

        function follow() {
            if (follows && !moving)
                contentY = Math.max(0, contentHeight - height)
        }

        objectName: "chatLines"
        width: root.width
        height: input.y - 8
        contentHeight: lines.height
        onContentHeightChanged: {
            follows = follows || contentHeight <= height
            follow()
        }
        onHeightChanged: follow()
        onMovementEnded: follows = atYEnd

        Column { id: lines; objectName: "chatContent"; x: 4; width: area.width - 16 }
    }
    ListStatusLayout {
        anchors.fill: area
        emptyText: Lang.t("CHAT_EMPTY")
        emptyIcon: "emoji/💬"
    }
    ChatInputLayout { id: input; anchors.bottom: parent.bottom; width: root.width }
}
