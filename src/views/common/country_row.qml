// One country of the country picker's list.
import QtQuick
import Portal.Ui

Button { width: 340 }
