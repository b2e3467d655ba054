import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Legacy

// The first-generation chat screen: a title bar with the mode, one list for every mode, the mode
// panel, the image options and one input.
ChatController {
    id: root

    editing: input.activeFocus && input.visible && input.enabled

    readonly property var modes: [
        {"icon": "chat_bubble", "text": qsTrId("TXT_LEGACY_MODE_CHAT")},
        {"icon": "people", "text": qsTrId("TXT_LEGACY_MODE_PERSONALITY")},
        {"icon": "image", "text": qsTrId("TXT_LEGACY_MODE_T2I_BASIC")},
        {"icon": "photo_filter", "text": qsTrId("TXT_LEGACY_MODE_I2I_BASIC")},
        {"icon": "auto_awesome", "text": qsTrId("TXT_LEGACY_MODE_T2I_PRO")},
        {"icon": "auto_fix_high", "text": qsTrId("TXT_LEGACY_MODE_I2I_PRO")}
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Placeholder {
        objectName: "notReady"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: !root.ready
        iconName: "school"
        title: qsTrId("TXT_LEGACY_NOT_READY")
        message: qsTrId("TXT_LEGACY_NOT_READY_NOTE")
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.ready
        spacing: 0

        PageHeader {
            Layout.fillWidth: true
            backVisible: root.backVisible
            title: root.title
            onBackClicked: root.BackFromChat()

            Rectangle {
                Layout.rightMargin: 4
                implicitWidth: credits.implicitWidth + 20
                implicitHeight: 32
                radius: 16
                visible: root.premiumVisible
                color: Qt.alpha(Theme.premium, 0.14)

                Label {
                    id: credits

                    anchors.centerIn: parent
                    text: root.credit
                    color: Theme.premium
                    font: Theme.bodyStrong
                }
            }

            IconButton {
                objectName: "modeButton"
                Layout.rightMargin: 8
                iconName: root.modes[root.currentOption].icon
                text: qsTrId("TXT_LEGACY_MODES")
                onClicked: root.ToggleOption()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list

                objectName: "chatList"
                anchors.fill: parent
                clip: true
                reuseItems: true
                spacing: 4
                model: root.bubbles
                onCountChanged: Qt.callLater(positionViewAtEnd)

                delegate: ChatV1Bubble {
                    width: list.width
                }
            }

            Placeholder {
                objectName: "intro"
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: root.introVisible && list.count === 0
                iconName: root.modes[root.currentOption].icon
                title: root.modes[root.currentOption].text
                message: qsTrId("TXT_LEGACY_INTRO")
            }

            Rectangle {
                objectName: "loadingChat"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                visible: root.loadingChat.shown
                width: Math.min(typing.implicitWidth + 24, parent.width - 2 * Theme.margin)
                height: typing.implicitHeight + 16
                radius: Theme.sheetRadius
                color: Theme.raised

                Label {
                    id: typing

                    anchors.centerIn: parent
                    width: parent.width - 24
                    text: root.loadingChat.textChat
                    color: Theme.secondaryText
                    font: Theme.caption
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
        }

        // The options of the image modes, and the roles of the personality mode.
        Flow {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            visible: root.panel === 1 || root.panel === 2
            spacing: 8

            Repeater {
                model: root.categories

                Chip {
                    required property var modelData

                    text: modelData.label
                    selected: root.idCategory === modelData.id
                    onClicked: root.SelectCategory(modelData.id)
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: (root.panel === 1 || root.panel === 2) && root.styles.length > 0
            spacing: 8

            Repeater {
                model: root.styles

                Chip {
                    required property var modelData

                    text: modelData.label
                    selected: root.idStyle === modelData.id
                    onClicked: root.idStyle = modelData.id
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            visible: root.panel === 2
            spacing: 12

            UploadImageV2 {
                id: picker

                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                onLoadedLocalImage: (path, sprite) => root.upload = sprite

                Pressable {
                    objectName: "uploadButton"
                    anchors.fill: parent
                    text: qsTrId("TXT_LEGACY_UPLOAD")
                    color: Theme.raised
                    onClicked: picker.OnButtonSelectImageClicked()

                    Icon {
                        anchors.centerIn: parent
                        visible: !preview.visible
                        name: "add_photo_alternate"
                        color: Theme.secondaryText
                    }

                    Picture {
                        id: preview

                        objectName: "uploadPreview"
                        anchors.fill: parent
                        visible: root.hasUpload
                        radius: Theme.controlRadius
                        image: root.upload
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_LEGACY_STRENGTH").arg(Math.round(root.strength * 100))
                color: Theme.secondaryText
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            visible: root.panel === 3
            spacing: 8

            Repeater {
                model: root.personalities

                Chip {
                    required property string modelData

                    objectName: "personality_" + modelData
                    text: modelData
                    onClicked: root.SelectPersonality(modelData)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            spacing: 8

            TextField {
                id: input

                objectName: "input"
                Layout.fillWidth: true
                visible: root.inputVisible
                enabled: root.inputEnabled
                placeholderText: root.placeholder
                text: root.inputText
                onTextChanged: root.SetInput(text)
                onAccepted: root.Send()
            }

            IconButton {
                objectName: "sendButton"
                visible: root.inputVisible
                iconName: "send"
                iconColor: Theme.accentText
                text: qsTrId("TXT_LEGACY_SEND")
                onClicked: root.Send()
            }

            Button {
                objectName: "stopButton"
                Layout.fillWidth: true
                visible: root.stopVisible
                kind: Button.Secondary
                iconName: "stop"
                text: qsTrId("TXT_LEGACY_STOP")
                onClicked: root.StopGenerate()
            }
        }
    }

    // The mode panel drops down below the title bar.
    Rectangle {
        objectName: "pnlOptions"
        y: 56
        x: parent.width - width - Theme.margin
        width: Math.min(260, parent.width - 2 * Theme.margin)
        height: options.implicitHeight + 16
        visible: root.optionShow && root.ready
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.outline

        ColumnLayout {
            id: options

            x: 8
            y: 8
            width: parent.width - 16
            spacing: 0

            Repeater {
                model: root.modes.length

                Pressable {
                    id: option

                    required property int index

                    objectName: "mode" + index
                    Layout.fillWidth: true
                    padding: 12
                    text: root.modes[index].text
                    color: root.currentOption === index ? Theme.raised : "transparent"
                    onClicked: root.SelectBotOption(index)

                    contentItem: RowLayout {
                        spacing: 12

                        Icon {
                            name: root.modes[option.index].icon
                            color: Theme.accentText
                        }

                        Label {
                            Layout.fillWidth: true
                            text: root.modes[option.index].text
                        }
                    }
                }
            }
        }
    }
}
