import QtQuick
import Portal.Ui

DialogManager {
    anchors.fill: parent

    Item { objectName: "bannerGroup"; anchors.fill: parent }

    // Below the dialogs, so that a question can always be answered.
    Dimmer {
        objectName: "objLoading"
        visible: false

        Spinner { id: spinner; anchors.centerIn: parent; width: 96; height: 96 }
        Label {
            objectName: "loadingText"
            anchors { top: spinner.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            text: Lang.t("DIALOG_PLEASE_WAIT")
        }
    }

    PopupDialogLayout { objectName: "popupDialogYeuCauNap" }
    PopupDialogLayout { objectName: "popupDialog" }

    // It rises from below into the strip under the dialogs, so that it covers neither a dialog's title nor the top
    // bar's fields, and grows upwards if the text wraps.
    PopupNotification {
        objectName: "popupNotification"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        normalTop: -140
        showingTop: 16
        visible: false

        TextBubble { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
    }
    PopupNotification {
        objectName: "popupToast"
        anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.horizontalCenter }
        normalTop: 840
        showingTop: 360
        visible: false

        TextBubble { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; color: Theme.gold }
    }

    Hint {
        objectName: "toastManager"
        width: toast.width
        height: toast.height
        opacity: 0
        visible: false

        TextBubble { id: toast }
    }
    Hint {
        objectName: "toolTipManager"
        width: tooltip.width
        height: tooltip.height
        opacity: 0
        visible: false

        TextBubble { id: tooltip; size: Theme.textSmall; maximumWidth: 520; lineColor: Theme.violetLine }
    }
}
