import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// The history: the chat log, and the pictures made from text and from pictures.
HistoryTab {
    id: root

    PopupPage {
        popup: root
        title: qsTrId("TXT_HISTORY_TITLE")

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            // On a narrow phone the three tabs are wider than the page; they scroll sideways.
            Flickable {
                id: strip

                // Scrolls the chosen or focused tab wholly into sight.
                function reveal(chip) {
                    const left = chip.x;
                    const right = chip.x + chip.width + 2 * Theme.margin - width;
                    contentX = Math.max(0, Math.min(left, Math.max(contentX, right)));
                }

                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: tabs.height
                contentWidth: tabs.width + 2 * Theme.margin
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true

                Row {
                    id: tabs

                    x: Theme.margin
                    spacing: 8

                    Chip {
                        objectName: "tabText"
                        onSelectedChanged: if (selected) strip.reveal(this)
                        onActiveFocusChanged: if (activeFocus) strip.reveal(this)
                        text: qsTrId("TXT_HISTORY_CHAT")
                        selected: root.currentTab === HistoryTab.TextTab
                        onClicked: root.currentTab = HistoryTab.TextTab
                    }

                    Chip {
                        objectName: "tabTextToImage"
                        onSelectedChanged: if (selected) strip.reveal(this)
                        onActiveFocusChanged: if (activeFocus) strip.reveal(this)
                        text: qsTrId("TXT_IMAGE_T2I")
                        selected: root.currentTab === HistoryTab.TextToImageTab
                        onClicked: root.currentTab = HistoryTab.TextToImageTab
                    }

                    Chip {
                        objectName: "tabImageToImage"
                        onSelectedChanged: if (selected) strip.reveal(this)
                        onActiveFocusChanged: if (activeFocus) strip.reveal(this)
                        text: qsTrId("TXT_IMAGE_I2I")
                        selected: root.currentTab === HistoryTab.ImageToImageTab
                        onClicked: root.currentTab = HistoryTab.ImageToImageTab
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    id: chatLog

                    objectName: "OSAText"
                    anchors.fill: parent
                    visible: root.currentTab === HistoryTab.TextTab
                    model: root.OSAText
                    reuseItems: true
                    clip: true
                    spacing: 4
                    bottomMargin: Theme.margin
                    boundsBehavior: Flickable.StopAtBounds

                    ScrollBar.vertical: ScrollBar {}

                    delegate: UIChatBoxItem {
                        width: chatLog.width
                    }

                    Connections {
                        target: root.OSAText

                        function onScrollRequested() {
                            chatLog.positionViewAtEnd();
                        }
                    }
                }

                Placeholder {
                    anchors.centerIn: parent
                    width: parent.width - 4 * Theme.margin
                    visible: chatLog.visible && chatLog.count === 0
                    loading: root.loading
                    iconName: "forum"
                    title: root.loading ? "" : qsTrId("TXT_HISTORY_CHAT_EMPTY")
                }

                HistoryGrid {
                    objectName: "historyTextToImageOSA"
                    anchors.fill: parent
                    visible: root.currentTab === HistoryTab.TextToImageTab
                    history: root
                    model: root.historyTextToImageOSA
                }

                HistoryGrid {
                    objectName: "historyImageToImageOSA"
                    anchors.fill: parent
                    visible: root.currentTab === HistoryTab.ImageToImageTab
                    history: root
                    model: root.historyImageToImageOSA
                }
            }
        }
    }
}
