// A bank, chosen from a list that drops down.
import QtQuick
import Portal.Ui
import Portal.Cash

BankChooser {
    id: root

    implicitWidth: 600
    implicitHeight: Theme.touch
    z: 5

    Button { objectName: "bankChoice"; width: parent.width; icon: "emoji/🏛️"; size: 22 }
    DropDownListLayout { objectName: "bankList"; y: Theme.touch + 4; width: parent.width }
}
