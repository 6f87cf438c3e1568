import QtQuick
import Portal.Ui

Picture { anchors.centerIn: parent }
