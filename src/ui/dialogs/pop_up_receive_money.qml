import QtQuick
import Portal.Ui

PopUpReceiveMoney {
    width: bubble.width
    height: bubble.height
    opacity: 0

    TextBubble { id: bubble; size: 34; color: Theme.gold }
}
