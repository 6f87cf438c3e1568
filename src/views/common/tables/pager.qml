import QtQuick
import Portal.Ui
import Portal.Views

Pager {
    id: root

    readonly property int step: 92

    objectName: "pager"
    implicitWidth: 5 * step - Theme.gap
    implicitHeight: Theme.touch

    component Arrow: Button { width: 80; size: 36 }

    Arrow { objectName: "firstPage"; text: "«" }
    Arrow { objectName: "previousPage"; x: root.step; text: "‹" }
    Badge { objectName: "pageNumber"; anchors.centerIn: parent; width: 80; height: 48; fill: Theme.night; color: Theme.gold }
    Arrow { objectName: "nextPage"; x: 3 * root.step; text: "›" }
    Arrow { objectName: "lastPage"; x: 4 * root.step; text: "»" }
}
