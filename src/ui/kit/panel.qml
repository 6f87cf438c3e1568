// The gold-rimmed surface that holds a form or a list.
import QtQuick
import Portal.Ui

Plate {
    topColor: Theme.panelTop
    bottomColor: Theme.panelBottom
    lineColor: Theme.goldLine
    radius: 20
    lift: 6
}
