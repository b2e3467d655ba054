import QtQuick
import QtQuick.Templates as T
import Vela.Controls

// Text input that wraps and grows with its text.
T.TextArea {
    id: control

    property bool invalid: false

    implicitWidth: 200
    implicitHeight: Math.max(Theme.touchTarget, contentHeight + topPadding + bottomPadding)
    padding: 14
    font: Theme.body
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap

    // Tab moves on, as in any other control, instead of being typed.
    Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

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
