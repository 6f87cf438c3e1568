// The turning ring that says "wait".
import QtQuick
import Portal.Ui

Rotor {
    implicitWidth: 72
    implicitHeight: 72

    Picture { anchors.fill: parent; source: "builtin/spinner" }
}
