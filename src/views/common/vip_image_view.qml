import QtQuick
import Portal.Ui
import Portal.Views

VipImageView {
    implicitWidth: 48
    implicitHeight: 48

    Picture { objectName: "vipImage"; anchors.fill: parent }
}
