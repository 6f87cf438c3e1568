import QtQuick
import Portal.Ui
import Portal.Session

ApiTestView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("API_TEST_TITLE")
        width: 900
        height: 440

        Column {
            id: form
            width: parent.width
            spacing: 16

            Row {
                spacing: form.spacing

                Field { objectName: "apiCode"; width: (form.width - form.spacing) / 2; placeholder: Lang.t("API_TEST_CODE") }
                Field { objectName: "apiType"; width: (form.width - form.spacing) / 2; placeholder: Lang.t("API_TEST_TYPE") }
            }
            Field { objectName: "apiContent"; width: form.width; maximumLength: 32767; placeholder: Lang.t("API_TEST_CONTENT") }
            Field { objectName: "apiResponse"; width: form.width; maximumLength: 32767; placeholder: Lang.t("API_TEST_RESPONSE") }
            Button {
                objectName: "send"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                kind: "primary"
                text: Lang.t("API_TEST_SEND")
            }
        }
    }
}
