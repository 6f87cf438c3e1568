import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Fish

FishHistoryPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("FISH_HISTORY_TITLE")
        width: 1100
        height: 680

        DataTableLayout { anchors { fill: parent; bottomMargin: Theme.touch + Theme.gap } }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Item {
                width: Theme.touch
                height: Theme.touch

                Button { objectName: "historyPrev"; anchors.fill: parent; text: "‹"; size: 36 }
            }
            Label { objectName: "historyPage"; width: 90; height: Theme.touch; align: Text.AlignHCenter; bold: true }
            Button { objectName: "historyNext"; width: Theme.touch; text: "›"; size: 36 }
        }
    }
}
