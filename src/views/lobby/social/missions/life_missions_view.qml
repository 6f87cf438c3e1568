import QtQuick
import Portal.Ui
import Portal.Social

LifeMissionsView {
    anchors.fill: parent

    ListBox { objectName: "lifeMissions"; anchors.fill: parent; loadsOnShow: true; emptyText: Lang.t("MISSIONS_EMPTY") }
}
