import QtQuick
import QtQuick.Shapes
import Portal.Slots

// A win line as scene-graph geometry: drawing it costs no painting of a picture the size of the reels.
WinLineView {
    id: line

    readonly property var looks: ["#ffd54a", "#ff6b6b", "#4dd0e1", "#9ccc65", "#ba68c8", "#ffb74d", "#4fc3f7", "#f06292", "#aed581", "#fff176"]

    Shape {
        anchors.fill: parent
        visible: line.isDrawn

        ShapePath {
            strokeWidth: 14
            strokeColor: "#80000000"
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline { path: line.drawn }
        }
        ShapePath {
            strokeWidth: 7
            strokeColor: line.looks[line.look]
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline { path: line.drawn }
        }
    }
}
