import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Image

GalleryPage {
    title: qsTrId("TXT_GALLERY_OPTIONS")
    summary: qsTrId("TXT_GALLERY_OPTIONS_SUMMARY")
    iconName: "tune"
    section: GalleryPage.App

    ScrollColumn {
        ChatOptionsDemo {
            id: demo

            panel: options
            onOptionChosen: option => {
                modeIcon.ChangeBot(option);
                options.Toggle();
            }
        }

        UIBotOptions {
            id: modeIcon
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_OPTIONS_PANEL")
            note: qsTrId("TXT_GALLERY_OPTIONS_PANEL_NOTE")

            RowLayout {
                spacing: 12

                Icon {
                    objectName: "botIcon"
                    name: ["chat", "theater_comedy", "image", "photo_filter", "auto_awesome", "auto_fix_high"][modeIcon.currentOption]
                    color: Theme.accentText
                }

                DemoButton {
                    objectName: "toggleOptions"
                    text: qsTrId("TXT_GALLERY_OPTIONS_TOGGLE")
                    onClicked: options.Toggle()
                }
            }

            UIPnlChatOptionsLayout {
                id: options

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                texts: [qsTrId("TXT_OPTIONS_CHAT"), qsTrId("TXT_OPTIONS_PERSONALITY"), qsTrId("TXT_OPTIONS_T2I"),
                    qsTrId("TXT_OPTIONS_I2I"), qsTrId("TXT_OPTIONS_T2I_PRO"), qsTrId("TXT_OPTIONS_I2I_PRO")]
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_OPTIONS_LIST")
            note: qsTrId("TXT_GALLERY_OPTIONS_LIST_NOTE")

            ListView {
                id: conversation

                objectName: "conversation"
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                model: demo.list
                reuseItems: true
                clip: true
                spacing: 4

                delegate: UIChatBoxItem {
                    width: conversation.width
                }

                Label {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    visible: conversation.count === 0
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("TXT_GALLERY_OPTIONS_EMPTY")
                    color: Theme.secondaryText
                }

                Connections {
                    target: demo.list

                    function onScrollRequested() {
                        conversation.positionViewAtEnd();
                    }
                }
            }

            DemoButton {
                objectName: "sayHello"
                text: qsTrId("TXT_GALLERY_OPTIONS_SAY")
                onClicked: demo.Say(qsTrId("TXT_GALLERY_OPTIONS_HELLO"), qsTrId("TXT_GALLERY_OPTIONS_ANSWER"))
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_OPTIONS_OLDER")
            note: qsTrId("TXT_GALLERY_OPTIONS_OLDER_NOTE")

            Column {
                Layout.fillWidth: true

                Repeater {
                    model: demo.OlderBoxes(qsTrId("TXT_GALLERY_OPTIONS_OLDER_ASK"), qsTrId("TXT_GALLERY_OPTIONS_OLDER_ANSWER"))

                    UIChatBoxHistoryItem {
                        required property var modelData

                        width: parent.width
                        box: modelData
                    }
                }
            }
        }
    }
}
