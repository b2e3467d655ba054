import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// Example pictures and the prompts that made them. The search folds out from the header.
BrowerTab {
    id: root

    objectName: "browserTab"

    // The words can be typed as soon as the search folds out.
    onSearchShownChanged: {
        if (searchShown)
            inputPrompt.forceActiveFocus();
        else if (inputPrompt.activeFocus)
            root.forceActiveFocus();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: 4
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_BROWSER_TITLE")
                font: Theme.heading
            }

            IconButton {
                objectName: "buttonSearch"
                iconName: root.searchShown ? "expand_less" : "search"
                text: qsTrId("TXT_BROWSER_SEARCH")
                onClicked: root.ShowFrameSearch()
            }
        }

        Item {
            objectName: "RectFrameSearch"
            Layout.fillWidth: true
            Layout.preferredHeight: root.searchShown ? search.implicitHeight + 8 : 0
            clip: true
            // A focused field's text escaped the clip of a folded frame.
            visible: root.searchShown || height > 0

            Behavior on Layout.preferredHeight {
                NumberAnimation {
                    duration: Theme.motion
                    easing.type: Easing.OutCubic
                }
            }

            RowLayout {
                id: search

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: 8

                TextField {
                    id: inputPrompt

                    objectName: "inputPrompt"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("TXT_BROWSER_INPUT")
                    text: root.inputPrompt
                    onTextEdited: root.inputPrompt = text
                    onAccepted: root.SearchPrompt()
                }

                Button {
                    objectName: "buttonPrompt"
                    iconName: "search"
                    text: qsTrId("TXT_BROWSER_FIND")
                    onClicked: root.SearchPrompt()
                }
            }
        }

        GridView {
            id: grid

            property real dragStart: 0

            objectName: "guideOSA"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: Math.floor((width - 2 * Theme.margin) / 2)
            cellHeight: cellWidth
            leftMargin: Theme.margin
            rightMargin: Theme.margin
            topMargin: 4
            bottomMargin: Theme.margin
            reuseItems: true
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: root.guideOSA

            onDragStarted: dragStart = contentY
            onDragEnded: root.OnEndDrag(contentY > dragStart || verticalOvershoot > 0, atYEnd || verticalOvershoot > 0)

            ScrollBar.vertical: ScrollBar {}

            delegate: UIGuideOSAItem {
                width: grid.cellWidth
                height: grid.cellHeight
                onClicked: root.OpenEntry(entryId)
            }

            Placeholder {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: grid.count === 0 && !root.loading
                iconName: "lightbulb_outline"
                objectName: "browserEmpty"
                title: root.emptyTitle
                message: root.emptyHint
            }
        }
    }
}
