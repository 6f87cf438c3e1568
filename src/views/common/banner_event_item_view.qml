import QtQuick
import Portal.Ui
import Portal.Views

BannerEventItemView {
    isScaleWhenClicked: false

    // The face that shows while the picture loads, and in its place when it cannot be had.
    Rectangle {
        anchors.fill: parent
        visible: !picture.visible
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 1; color: Theme.violetDark }
        }

        Label {
            objectName: "bannerTitle"
            anchors { fill: parent; margins: Theme.margin }
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            wrap: true
            fit: true
            align: Text.AlignHCenter
        }
    }
    Picture { id: picture; objectName: "bannerImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    Spinner { objectName: "bannerLoading"; anchors.centerIn: parent; width: 56; height: 56 }
}
