// The night sky with its rays, behind a scene or a full page.
import QtQuick
import Portal.Ui

Rectangle {
    id: root

    property color tint: "#2c1850"
    // Tells the driver that what lies below is out of sight.
    readonly property bool coversAll: true

    anchors.fill: parent
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.5; color: root.tint }
        GradientStop { position: 1; color: Theme.night }
    }

    Blocker {}
    // Drawn at half the size and shown scaled up: the rays are soft, and a full-size drawing would hold back the first
    // frame of every start by some 80 ms.
    Picture {
        anchors.centerIn: parent
        width: root.width / 2
        height: width
        scale: 2
        source: "builtin/rays"
        opacity: 0.45
    }
}
