import QtQuick
import Portal.Fish

SeaBullet {
    width: 22
    height: 34
    anchors.centerIn: parent

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#fff7e6" }
            GradientStop { position: 0.45; color: "#f5c451" }
            GradientStop { position: 1; color: "#d8343f" }
        }
        border { width: 2; color: "#fff7e6" }
    }
}
