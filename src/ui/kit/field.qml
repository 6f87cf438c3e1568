// A line to type in.
import QtQuick
import Portal.Ui

InputFieldBase {
    id: root

    property bool secret: false
    property bool digitsOnly: false
    property string icon
    property alias maximumLength: input.maximumLength
    property alias align: input.horizontalAlignment

    implicitWidth: 360
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.6
    onFocusRequested: input.forceActiveFocus()
    onVisibleChanged: if (!visible) input.focus = false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.night
        border { width: 2; color: input.activeFocus ? Theme.gold : Theme.violetLine }
    }
    Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; source: root.icon }
    Label {
        anchors.fill: input
        visible: input.displayText === ""
        text: root.placeholder
        color: Qt.darker(Theme.muted, 1.25)
        size: 22
        align: input.horizontalAlignment
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: root.icon === "" ? 18 : 60; rightMargin: 18 }
        clip: true
        enabled: root.interactable
        activeFocusOnTab: true
        selectByMouse: true
        maximumLength: 256
        text: root.text
        color: Theme.text
        selectionColor: Theme.violetLine
        font.family: Lang.fontFamily()
        font.pixelSize: Theme.textBody
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        validator: RegularExpressionValidator { regularExpression: root.digitsOnly ? /[0-9]*/ : /.*/ }
        onTextEdited: root.text = text
        onAccepted: root.submit()
        onEditingFinished: root.endEdit()
    }
}
