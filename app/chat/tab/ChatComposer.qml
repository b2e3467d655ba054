import QtQuick
import QtQuick.Templates as T
import Vela.Chat
import Vela.Controls
import Vela.Engine

// The input with its send button, and the stop button that takes its place during an answer.
Item {
    id: composer

    required property ChatTextManager tab
    property alias placeholderText: input.placeholderText
    // Buttons beside the input, such as a microphone.
    default property alias tools: toolRow.data

    function focusInput() {
        input.forceActiveFocus();
    }

    function submit(event) {
        event.accepted = !(event.modifiers & Qt.ShiftModifier);
        if (event.accepted)
            tab.OnSubmitInput();
    }

    implicitHeight: (tab.streaming ? 52 : field.height) + 16

    Row {
        id: toolRow

        x: Theme.margin - 4
        anchors.bottom: field.bottom
        anchors.bottomMargin: 2
        visible: !composer.tab.streaming
        spacing: 4
    }

    FieldBackground {
        id: field

        x: toolRow.width > 0 ? toolRow.x + toolRow.width + 4 : Theme.margin
        y: 6
        width: parent.width - x - Theme.margin
        height: Math.min(input.implicitHeight, 128)
        visible: !composer.tab.streaming
        radius: 26
        focused: input.activeFocus

        Flickable {
            anchors.fill: parent
            anchors.rightMargin: send.width
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.TextArea.flickable: TextArea {
                id: input

                objectName: "chatInput"
                PageField.main: true
                implicitHeight: Math.max(52, contentHeight + topPadding + bottomPadding)
                padding: 16
                leftPadding: 20
                rightPadding: 4
                background: null
                text: composer.tab.inputText
                onTextChanged: composer.tab.inputText = text

                Keys.onReturnPressed: event => composer.submit(event)
                Keys.onEnterPressed: event => composer.submit(event)
            }
        }

        IconButton {
            id: send

            objectName: "sendButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            color: input.length > 0 ? Theme.accent : Theme.raised
            iconName: "arrow_upward"
            iconColor: input.length > 0 ? Theme.textOnAccent : Theme.secondaryText
            text: qsTrId("TXT_CHAT_SEND")
            onClicked: composer.tab.Send()
        }
    }

    Button {
        objectName: "stopButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        visible: composer.tab.streaming
        kind: Button.Secondary
        radius: height / 2
        iconName: "stop"
        text: qsTrId("TXT_CHAT_STOP")
        onClicked: composer.tab.StopGenerate()
    }

    Connections {
        target: composer.tab

        // A popup that follows the answer opens after this, and takes the keyboard from here.
        function onStreamingChanged() {
            if (composer.tab.streaming)
                input.focus = false;
            else if (composer.visible)
                input.forceActiveFocus();
        }
    }
}
