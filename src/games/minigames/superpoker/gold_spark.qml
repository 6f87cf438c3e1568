// A coin of the gold burst; it flies out from its parent's centre.
import QtQuick
import Portal.Ui

Picture {
    anchors.centerIn: parent
    width: 46
    height: 46
    source: "builtin/coin"
}
