import QtQuick
import Portal.Slots

WinLineView {
    id: line

    readonly property var looks: ["#ffd54a", "#ff6b6b", "#4dd0e1", "#9ccc65", "#ba68c8", "#ffb74d", "#4fc3f7", "#f06292", "#aed581", "#fff176"]

    Canvas {
        id: canvas
        anchors.fill: parent

        onPaint: {
            const context = getContext("2d");
            context.reset();
            const points = line.drawn;
            if (points.length < 2)
                return;
            context.lineJoin = "round";
            context.lineCap = "round";
            for (const pass of [{ width: 14, colour: "#80000000" }, { width: 7, colour: line.looks[line.look] }]) {
                context.lineWidth = pass.width;
                context.strokeStyle = pass.colour;
                context.beginPath();
                context.moveTo(points[0].x, points[0].y);
                for (let i = 1; i < points.length; ++i)
                    context.lineTo(points[i].x, points[i].y);
                context.stroke();
            }
        }
    }
    Connections {
        target: line
        function onPointsChanged() { canvas.requestPaint(); }
    }
}
