// Marks at their places, from 0 to 1 across and up, joined by a line.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Taixiu

TaiXiuGraph {
    id: root

    property color lineColor: Theme.gold
    property color markColor: Theme.text
    property bool markBySide: true
    property int markSize: 32
    // As large as asked, but no larger than leaves the marks of two rounds side by side apart.
    readonly property int drawnMarkSize: {
        const step = marks.length > 1 ? marks[1].x - marks[0].x : 1;
        return Math.min(markSize, Math.floor(step * width / (1 + step)));
    }

    Canvas {
        id: line
        anchors.fill: parent

        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.strokeStyle = root.lineColor;
            context.lineWidth = 3;
            context.beginPath();
            for (let i = 0; i < root.marks.length; ++i) {
                const mark = root.marks[i];
                const x = mark.x * (width - root.drawnMarkSize) + root.drawnMarkSize / 2;
                const y = (1 - mark.y) * (height - root.drawnMarkSize) + root.drawnMarkSize / 2;
                if (i === 0)
                    context.moveTo(x, y);
                else
                    context.lineTo(x, y);
            }
            context.stroke();
        }
    }
    Connections {
        target: root
        function onMarksChanged() { line.requestPaint(); }
    }
    Repeater {
        model: root.marks

        GraphMark {
            required property var modelData

            x: modelData.x * (root.width - root.drawnMarkSize)
            y: (1 - modelData.y) * (root.height - root.drawnMarkSize)
            width: root.drawnMarkSize
            height: root.drawnMarkSize
            isBig: root.markBySide && modelData.isBig === true
            tint: root.markBySide ? (isBig ? "#8f1c2e" : Theme.text) : root.markColor
            value: modelData.value
            slice: modelData.slice ?? 0
            slices: modelData.slices ?? 1
        }
    }
}
