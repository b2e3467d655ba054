import QtQuick
import Vela.Common
import Vela.Controls

// A message's text in blocks of about a thousand characters, each an item of its own, so that no
// item lays out the whole of a long message; a block of one long run breaks anywhere. `blocks`
// takes blocks made elsewhere, such as those of an answer that is still growing.
Column {
    id: root

    property string text
    property var blocks: null
    // The widest that a block may be.
    property real room
    property color color: Theme.text
    property string blockName: "messageBlock"

    TextBlocks {
        id: own

        text: root.blocks ? "" : root.text
    }

    Repeater {
        model: root.blocks ? root.blocks : own

        Label {
            required property string block
            required property bool unbroken

            objectName: root.blockName
            width: Math.min(Math.ceil(implicitWidth), root.room)
            text: block
            color: root.color
            lineHeight: 1.12
            wrapMode: unbroken ? Text.WrapAnywhere : Text.Wrap
        }
    }
}
