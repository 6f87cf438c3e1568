import QtQuick
import QtQuick.Shapes
import Portal.Slots

// A win line as scene-graph geometry: drawing it costs no painting of a picture the size of the reels. The line sets
// its paths, colour and visibility itself, so that drawing one evaluates no binding.
WinLineView {
    looks: ["#ffd54a", "#ff6b6b", "#4dd0e1", "#9ccc65", "#ba68c8", "#ffb74d", "#4fc3f7", "#f06292", "#aed581", "#fff176"]

    Shape {
        objectName: "shape"
        anchors.fill: parent
        visible: false

        ShapePath {
            strokeWidth: 14
            strokeColor: "#80000000"
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline { objectName: "shadow" }
        }
        ShapePath {
            objectName: "stroke"
            strokeWidth: 7
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline { objectName: "line" }
        }
    }
}
