// The gallery's page of things that slide, turn, page and are dragged.
import QtQuick
import Portal.Ui
import Portal.Drive

Flow {
    spacing: 8

    Specimen {
        title: "SubPanel, PanelView, SimpleTranformView, ShowingObjectHelper, UIDropDown"
        Button { objectName: "showAll"; icon: "emoji/▶️" }
        Button { objectName: "hideAll"; icon: "emoji/⏹️" }
        SubPanel {
            objectName: "subPanel"
            width: 210
            height: 72
            Row { objectName: "members"; spacing: 8; Button { icon: "emoji/🍒" } Button { icon: "emoji/🍋" } Button { icon: "emoji/🍇" } }
        }
        PanelView {
            objectName: "panelView"
            width: 240
            height: 72
            clip: true
            Row { objectName: "leftButtons"; Button { icon: "emoji/🎯" } }
            Row { objectName: "rightButtons"; anchors.right: parent.right; Button { icon: "emoji/🏆" } }
        }
        SimpleTranformView { objectName: "tranformView"; width: 64; height: 64; Picture { anchors.fill: parent; source: "emoji/🐉" } }
        ShowingObjectHelper { objectName: "showingObject"; width: 64; height: 64; Picture { anchors.fill: parent; source: "emoji/🦀" } }
        UIDropDown { objectName: "growingPanel"; width: 120; height: 72; maxHeight: 72; Plate { anchors.fill: parent } }
    }
    Specimen {
        title: "UIPagingScrollView"
        UIPagingScrollView {
            width: 260
            height: 150
            ScrollSnapLayout {
                anchors.fill: parent
                Picture { source: "emoji/🎰" }
                Picture { source: "emoji/🎲" }
                Picture { source: "emoji/🦈" }
            }
        }
    }
    Specimen {
        title: "FirstTutorial"
        FirstTutorial {
            width: 280
            height: 150
            ScrollSnapLayout { width: 200; height: 150; Picture { source: "emoji/👆" } Picture { source: "emoji/🎉" } }
            Button { objectName: "next"; x: 212; y: 43; icon: "emoji/➡️" }
            Button { objectName: "finish"; x: 212; y: 43; icon: "emoji/✅" }
        }
    }
    Specimen {
        title: "UITileMove, UiRotateBalance"
        UITileMove {
            width: 150
            height: 150
            clip: true
            tileSpeed: 0.25
            // Two equal tiles of three waves each, so that the seam never shows.
            Row {
                objectName: "tileObject"
                y: 50
                Repeater {
                    model: 6
                    Picture { width: 50; height: 50; source: "emoji/🌊" }
                }
            }
        }
        Rotor {
            width: 150
            height: 150
            speed: 45
            Rectangle { anchors { fill: parent; margins: 24 } radius: width / 2; color: Theme.row }
            UiRotateBalance { x: 51; width: 48; height: 48; Picture { source: "emoji/🐕" } }
        }
    }
    Specimen {
        title: "DragHandler"
        GroupDragHandler {
            width: 400
            height: 170
            Repeater {
                model: ["#2a1b4a", "#14594a"]
                Plate {
                    required property int index
                    required property color modelData
                    x: 20 + index * 150
                    y: 10 + index * 40
                    width: 220
                    height: 120
                    topColor: modelData
                    DragHandler { objectName: "window"; anchors.fill: parent }
                }
            }
        }
    }
    Specimen {
        title: "UIDragableButton, UIMoveTogether"
        ResetMoveableObj {
            width: 360
            height: 96
            UIDragableButton { id: bubble; objectName: "bubble"; y: 24; width: 64; height: 64; ButtonFace { icon: "emoji/💬" } }
            UIMoveTogether { leader: bubble; x: 48; y: 12; Badge { text: "1" } }
        }
    }
}
