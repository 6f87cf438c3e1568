import QtQuick
import Portal.Ui
import Portal.Session

LoadingView {
    anchors.fill: parent

    Backdrop {}
    StartupFace {}
}
