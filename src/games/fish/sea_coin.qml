import QtQuick
import Portal.Ui

// The sea places its coins by their positions: they are not anchored.
Picture {
    width: 40
    height: 40
    source: "emoji/🪙"
}
