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

            // Three equal tabs across the page, so that each is whole on the narrowest phone.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: 4

                HistoryTabChip {
                    objectName: "tabText"
                    text: qsTrId("TXT_HISTORY_CHAT")
                    tab: HistoryTab.TextTab
                }

                HistoryTabChip {
                    objectName: "tabTextToImage"
                    text: qsTrId("TXT_IMAGE_T2I")
                    tab: HistoryTab.TextToImageTab
                }

                HistoryTabChip {
                    objectName: "tabImageToImage"
                    text: qsTrId("TXT_IMAGE_I2I")
                    tab: HistoryTab.ImageToImageTab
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

    component HistoryTabChip: Chip {
        required property int tab

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: 4
        selected: root.currentTab === tab
        onClicked: root.currentTab = tab
    }
}
