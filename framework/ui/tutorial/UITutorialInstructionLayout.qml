import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UITutorialInstruction {
    id: root

    readonly property bool pointing: focusRect.width > 0

    objectName: "tutorialInstruction"
    overlay: dim
    writingSpeed: 0.02

    // The focus frame brings a mask of its own.
    Rectangle {
        id: dim

        anchors.fill: parent
        color: root.pointing ? "transparent" : Theme.scrim
    }

    Pressable {
        objectName: "instructionButton"
        anchors.fill: parent
        visible: root.clickEnabled
        background: null
        text: root.instruction
        onClicked: root.Click()
    }

    Card {
        readonly property real margin: 8
        // Above what it points at where there is room, else below it, clear of the hand too;
        // where neither side has room, the side with more.
        readonly property real above: root.clearRect.top - height - margin
        readonly property real below: Math.max(root.clearRect.bottom + 12, root.focusRect.bottom + 56)
        readonly property real pointingY: above >= margin ? above
                                        : below + height <= root.height - margin ? below
                                        : root.clearRect.top >= root.height - below ? margin
                                        : root.height - margin - height

        objectName: "instructionCard"
        x: 24
        // A remark that neither points nor dims the page keeps to the top, clear of the page's
        // newest content, which it is usually about.
        y: root.pointing ? Math.round(pointingY) : dim.visible ? Math.round((root.height - height) / 2) : 24
        width: root.width - 48
        border.color: Theme.accentText

        ColumnLayout {
            width: parent.width
            spacing: 8

            // The whole text sets the size, so that the card does not grow while it is written.
            Label {
                Layout.fillWidth: true
                text: root.instruction
                color: "transparent"
                Accessible.ignored: true

                Label {
                    objectName: "instructionText"
                    width: parent.width
                    text: root.instructionText
                }
            }

            Label {
                objectName: "continueText"
                Layout.alignment: Qt.AlignRight
                visible: root.clickEnabled && (!root.pointing || root.continueVisible)
                opacity: root.continueVisible ? 1 : 0
                text: qsTrId("TXT_TUTORIAL_TAP_TO_CONTINUE")
                font: Theme.captionStrong
                color: Theme.accentText
            }
        }
    }
}
