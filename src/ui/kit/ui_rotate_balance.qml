// Keeps its children upright while its parent turns.
import QtQuick

Item {
    rotation: -parent.rotation
}
