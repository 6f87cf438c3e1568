import QtQuick
import Portal.Ui
import Portal.Views

CountryListPopUp {
    objectName: "countryList"
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        title: Lang.t("COUNTRY_TITLE")

        ScrollArea {
            objectName: "countries"
            anchors.fill: parent

            Grid { objectName: "countryContainer"; x: 6; columns: 2; spacing: Theme.gap; bottomPadding: 6 }
        }
        Spinner { objectName: "countriesLoading"; anchors.centerIn: parent }
        Label {
            objectName: "countriesFailed"
            anchors.fill: parent
            text: Lang.t("COUNTRY_LIST_FAILED")
            color: Theme.muted
            wrap: true
            align: Text.AlignHCenter
        }
    }
}
