// The look of a button or a tab: a plate with an icon, a caption, or both.
import QtQuick
import Portal.Ui

Item {
    id: root

    // "normal", "primary" (the screen's one gold button), "selected", "danger" or "flat"
    property string kind: "normal"
    property string text
    property string icon
    property int size: Theme.textBody
    property real radius: Theme.radius
    property bool usable: true
    // Names the caption, for a view that writes it itself.
    property alias captionName: caption.objectName

    readonly property string look: usable || kind === "flat" ? kind : "disabled"
    readonly property real padding: Math.min(16, width / 10)
    readonly property real iconSize: icon === "" ? 0 : Math.min(height * 0.6, 48)
    readonly property real spacing: icon !== "" && text !== "" ? 10 : 0

    implicitWidth: text === "" ? Theme.touch : Math.max(120, caption.implicitWidth + (icon === "" ? 48 : 96))
    implicitHeight: Theme.touch

    Plate {
        readonly property var colors: ({
            normal: [Theme.violet, Theme.violetDark, Theme.violetLine],
            primary: [Theme.goldLight, Theme.goldDark, "#fff1c2"],
            selected: [Qt.lighter(Theme.violet, 1.35), Theme.violet, Theme.gold],
            danger: [Theme.alert, Qt.darker(Theme.alert, 1.7), Qt.lighter(Theme.alert, 1.3)],
            disabled: ["#46425a", "#2d2a3c", "#5c5873"],
            flat: ["transparent", "transparent", "transparent"]
        })[root.look]

        anchors.fill: parent
        visible: root.look !== "flat"
        radius: root.radius
        topColor: colors[0]
        bottomColor: colors[1]
        lineColor: colors[2]
    }
    Picture {
        id: picture
        x: (root.width - width - root.spacing - caption.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: width
        source: root.icon
        grey: !root.usable
    }
    Label {
        id: caption
        x: picture.x + picture.width + root.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), root.width - 2 * root.padding - root.iconSize - root.spacing)
        text: root.text
        size: root.size
        bold: true
        align: Text.AlignHCenter
        color: !root.usable ? Theme.muted
             : root.kind === "primary" ? Theme.textOnGold
             : root.kind === "selected" ? Theme.gold : Theme.text
    }
}
