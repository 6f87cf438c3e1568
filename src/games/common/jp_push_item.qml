// One line of the jackpot winners feed.
import QtQuick
import Portal.Ui

Label {
    width: parent ? parent.width : 360
    size: Theme.textSmall
    wrap: true
}
