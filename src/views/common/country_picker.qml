import QtQuick
import Portal.Ui
import Portal.Views

CountryPicker {
    id: root

    implicitWidth: 360
    implicitHeight: Theme.touch

    Button {
        id: country
        objectName: "country"
        width: root.width - code.width - Theme.gap

        Label {
            objectName: "countryName"
            anchors { fill: parent; leftMargin: 14; rightMargin: 34 }
            size: Theme.textSmall
            wrap: true
            fit: true
            align: Text.AlignHCenter
        }
        Label { x: country.width - 30; height: country.height; text: "▾"; color: Theme.gold }
    }
    Field {
        id: code
        objectName: "countryCode"
        anchors.right: parent.right
        width: 120
        maximumLength: 8
        align: Text.AlignHCenter
        placeholder: Lang.t("COUNTRY_PREFIX")
    }
}
