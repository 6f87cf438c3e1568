import QtQuick
import Portal.Ui
import Portal.Tienlen

TLMNController {
    anchors.fill: parent

    Backdrop { tint: "#0f3d3e" }
    TlmnMainViewLayout { objectName: "table" }
}
