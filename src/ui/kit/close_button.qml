// The round button that closes a popup or a window.
import QtQuick
import Portal.Ui

Button {
    objectName: "close"
    width: Theme.touch
    radius: Theme.touch / 2
    text: "×"
    size: 36
}
