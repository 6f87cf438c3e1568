import QtQuick
import Portal.Ui

// Placed by the sea at the fish's last place, by its position.
CountingLabel {
    size: 30
    bold: true
    color: Theme.gold
}
