// The three tabs of the missions, shared by the popup and the page.
import QtQuick
import Portal.Ui
import Portal.Social

TabButtonManager {
    anchors.fill: parent

    Row {
        id: tabs
        objectName: "selectables"
        spacing: Theme.gap

        Tab { objectName: "tabCheckIn"; width: 260; icon: "emoji/📅"; text: Lang.t("MISSIONS_CHECK_IN_TAB") }
        Tab { objectName: "tabDaily"; width: 260; icon: "emoji/🎯"; text: Lang.t("MISSIONS_DAILY_TAB") }
        Tab { objectName: "tabLife"; width: 260; icon: "emoji/🏆"; text: Lang.t("MISSIONS_LIFE_TAB") }
    }
    Item {
        objectName: "contents"
        anchors { fill: parent; topMargin: tabs.height + Theme.gap }

        CheckInViewLayout {}
        DailyMissionsViewLayout {}
        LifeMissionsViewLayout {}
    }
}
