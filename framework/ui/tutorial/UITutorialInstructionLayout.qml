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
    cardHeight: card.height

    // The focus frame brings a mask of its own.
    Rectangle {
        id: dim

        anchors.fill: parent
        color: root.pointing ? "transparent" : Theme.scrim
    }

    // Over the whole screen only where the remark dims it; elsewhere a tap beside the card reaches
    // the page, as a tap on another button that ends a tip that is not forced. With the click off,
    // nothing here takes a tap, on the card either.
    Pressable {
        objectName: "instructionButton"
        x: dim.visible ? 0 : card.x
        y: dim.visible ? 0 : card.y
        width: dim.visible ? root.width : card.width
        height: dim.visible ? root.height : card.height
        visible: root.clickEnabled
        background: null
        text: root.instruction
        onClicked: root.Click()
    }

    Card {
        id: card

        objectName: "instructionCard"
        x: 24
        // A remark that dims the page stands in its middle; any other is placed by the panel.
        y: root.pointing || !dim.visible ? root.cardY : Math.round((root.height - height) / 2)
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
                // Room is kept for it while the text is written only where it comes after.
                visible: root.clickEnabled && root.continueAllowed
                         && (!root.pointing || root.continueVisible)
                opacity: root.continueVisible ? 1 : 0
                text: qsTrId("TXT_TUTORIAL_TAP_TO_CONTINUE")
                font: Theme.captionStrong
                color: Theme.accentText
            }
        }
    }
}
