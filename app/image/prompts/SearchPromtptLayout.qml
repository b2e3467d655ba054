import QtQuick
import Vela.Controls
import Vela.Image

// Prompts that others wrote for the words typed so far. Press and hold one to read all of it.
SearchPromtpt {
    id: root

    // Where the card begins, for what lies above it to end there.
    readonly property real panelTop: card.y
    // The room that the card may take; the hints that do not fit scroll.
    property real availableHeight: height

    visible: shown

    MouseArea {
        objectName: "hintOverlay"
        anchors.fill: parent
        onClicked: root.OnHide()
    }

    Rectangle {
        id: card

        objectName: "hintPanel"
        x: 8
        width: parent.width - 16
        y: parent.height - height - 8
        height: Math.min(column.height + 24, root.availableHeight - 8)
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.outline

        InputBlocker {}

        Flickable {
            anchors.fill: parent
            anchors.margins: 1
            contentHeight: column.height + 22
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column

                x: 11
                y: 11
                width: card.width - 24
                spacing: 6

                Row {
                    width: parent.width
                    spacing: 4

                    Label {
                        width: parent.width - again.width - hide.width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("TXT_IMAGE_HINTS").arg(root.GetChildText(root.textInput))
                        font: Theme.captionStrong
                        color: Theme.secondaryText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    IconButton {
                        id: again

                        objectName: "reRandomButton"
                        iconName: "refresh"
                        iconColor: Theme.secondaryText
                        text: qsTrId("TXT_IMAGE_HINTS_AGAIN")
                        onClicked: root.ReLoadHint()
                    }

                    IconButton {
                        id: hide

                        objectName: "btnHide"
                        iconName: "close"
                        iconColor: Theme.secondaryText
                        text: qsTrId("TXT_CONTROL_CLOSE")
                        onClicked: root.OnHide()
                    }
                }

                Repeater {
                    model: root.numOfItems

                    UIFrameHintItem {
                        required property int index

                        width: column.width
                        hint: root.hints.length > index ? root.hints[index] : ""
                        shortText: root.GetItemText(hint)
                        onChosen: text => root.Choose(text)
                    }
                }
            }
        }
    }
}
