import QtQuick
import Portal.Ui
import Portal.Session

SplashView {
    anchors.fill: parent

    // Not drawn under a stored picture, which covers it whole.
    Backdrop { visible: !storedPicture.visible }
    Picture {
        id: storedPicture
        objectName: "splashImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        visible: false

        // Keeps the texts readable on any picture.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 260
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.dim }
            }
        }
    }
    StartupFace {}
    Spinner {
        objectName: "splashSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 118 }
        width: 48
        height: 48
        visible: false
    }
}
