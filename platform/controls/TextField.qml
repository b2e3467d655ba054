import QtQuick
import QtQuick.Templates as T
import Vela.Controls

// One line of text input.
T.TextField {
    id: control

    property bool invalid: false

    implicitWidth: 200
    implicitHeight: Theme.touchTarget
    padding: 14
    font: Theme.body
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter

    Accessible.name: placeholderText

    background: FieldBackground {
        focused: control.activeFocus
        invalid: control.invalid
    }

    Label {
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        visible: control.length === 0 && control.preeditText === ""
        text: control.placeholderText
        font: control.font
        color: Theme.secondaryText
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
