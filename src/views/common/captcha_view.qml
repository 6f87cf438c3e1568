// The captcha in one row: the picture or text, another one, the answer. The larger copy floats above the row.
import QtQuick
import Portal.Ui
import Portal.Views

CaptchaView {
    id: root

    // The answer under the picture, for a narrow column.
    property bool stacked: false

    implicitWidth: 560
    implicitHeight: stacked ? 2 * Theme.touch + Theme.gap : Theme.touch

    Rectangle {
        id: box
        width: 208
        height: Theme.touch
        radius: Theme.radius
        color: "#f4ecd8"
        border { width: 2; color: Theme.goldLine }
        clip: true

        Picture { objectName: "captchaPicture"; anchors { fill: parent; margins: 3 } fillMode: Image.Stretch }
        Label {
            objectName: "captchaText"
            anchors.fill: parent
            size: 34
            bold: true
            color: "#3a2a6a"
            align: Text.AlignHCenter
        }
        Spinner { objectName: "captchaLoading"; anchors.centerIn: parent; width: 48; height: 48 }
        Label {
            objectName: "captchaFailed"
            anchors { fill: parent; margins: 6 }
            text: Lang.t("CAPTCHA_FAILED")
            size: Theme.textSmall
            color: Theme.alert
            wrap: true
            fit: true
            align: Text.AlignHCenter
        }
    }
    Button {
        id: refresh
        objectName: "captchaRefresh"
        anchors { left: box.right; leftMargin: Theme.gap }
        width: Theme.touch
        icon: "emoji/🔄"
    }
    Field {
        objectName: "captchaAnswer"
        x: root.stacked ? 0 : refresh.x + refresh.width + Theme.gap
        y: root.stacked ? Theme.touch + Theme.gap : 0
        width: root.width - x
        maximumLength: 16
        placeholder: Lang.t("CAPTCHA_ANSWER")
    }
    Item {
        objectName: "captchaBigger"
        y: -height - Theme.gap
        z: 10
        width: 440
        height: 150

        Plate { anchors.fill: parent; topColor: "#f4ecd8"; bottomColor: "#e6d9bb"; lineColor: Theme.gold }
        Picture { objectName: "captchaBiggerPicture"; anchors { fill: parent; margins: 8 } fillMode: Image.Stretch }
        Label {
            objectName: "captchaBiggerText"
            anchors.fill: parent
            size: 64
            bold: true
            color: "#3a2a6a"
            align: Text.AlignHCenter
        }
    }
}
