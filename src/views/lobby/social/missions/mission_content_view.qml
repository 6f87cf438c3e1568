import QtQuick
import Portal.Ui
import Portal.Social

MissionContentView {
    anchors.fill: parent

    MissionsBody {}
}
