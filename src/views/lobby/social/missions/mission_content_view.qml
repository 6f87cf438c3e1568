import QtQuick
import Portal.Social

MissionContentView {
    anchors.fill: parent

    MissionsBody {}
}
