import QtQuick
import Portal.Ui
import Portal.Hub

GameTilesBase {
    id: root

    // Whether a few games take all the room that there is.
    property bool stretches: false
    readonly property int gap: 16
    // A few games stand large in one row; more take as many rows as fit.
    readonly property int rowCount: count <= 3 ? 1 : Math.max(1, Math.round(height / 230))
    readonly property real tileHeight: Math.min(stretches ? height : 320, (height - (rowCount - 1) * gap - 6) / rowCount)
    readonly property int fitting: stretches && count <= 3 ? Math.max(1, count)
                                 : Math.max(1, Math.round((width + gap) / (tileHeight + gap)))
    // Where not all fit, a cut tile shows that the rows scroll.
    readonly property real across: count > fitting * rowCount ? fitting + 0.3 : fitting

    tileSize: Qt.size(Math.floor((width + gap) / across - gap), Math.floor(tileHeight))
    shownCount: Math.ceil(across) * rowCount

    Flickable {
        id: flick
        objectName: "tileScroll"
        anchors { fill: parent; margins: -8 }
        contentWidth: grid.width + 16
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        clip: true

        Grid {
            id: grid
            objectName: "tileGrid"
            x: Math.max(8, (flick.width - width) / 2)
            y: Math.max(8, (flick.height - height - 6) / 2)
            // Column by column, so that the games registered first stand in the part that shows before a scroll.
            flow: Grid.TopToBottom
            rows: root.rowCount
            spacing: root.gap
        }
    }
    Label {
        objectName: "noGames"
        anchors.fill: parent
        visible: root.count === 0
        text: Lang.t("GAME_NONE")
        color: Theme.muted
        align: Text.AlignHCenter
    }
}
