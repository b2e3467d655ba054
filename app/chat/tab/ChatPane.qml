import QtQuick
import Vela.Chat
import Vela.Controls

// What every chat tab shows: the conversation above the input.
Item {
    id: pane

    required property ChatTextManager tab
    property alias placeholderText: composer.placeholderText
    default property alias tools: composer.tools
    // The height that the conversation leaves free at the top.
    readonly property real freeHeight: messages.height - (messages.count > 0 ? messages.contentHeight : 0)

    UIChatTextOSALayout {
        id: messages

        width: parent.width
        height: composer.y
        list: pane.tab.list
        onHintClicked: text => pane.tab.Send(text)
    }

    function focusInput() {
        composer.focusInput();
    }

    ChatComposer {
        id: composer

        anchors.bottom: parent.bottom
        width: parent.width
        tab: pane.tab
    }
}
