import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Common
import Vela.Controls
import Vela.Image
import Vela.Legacy

// The first-generation chat screen: a title bar with the mode, one list for every mode, the mode
// panel, the image options and one input.
ChatController {
    id: root

    pnlOptions: options
    botSelectGroup: catalogue
    searchPromtpt: hints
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

    Placeholder {
        objectName: "welcome"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: root.ready && root.welcomeVisible
        iconName: "forum"
        title: qsTrId("TXT_LEGACY_WELCOME")
        message: qsTrId("TXT_LEGACY_WELCOME_NOTE")
        actionText: qsTrId("TXT_LEGACY_WELCOME_START")
        onActionClicked: root.StartChat()
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.ready && !root.welcomeVisible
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
                iconName: root.modes[root.uiBotOptions.currentOption].icon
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
                model: root.collectionChatOSA

                delegate: UIChatBoxItem {
                    width: list.width
                }

                Connections {
                    target: root.collectionChatOSA

                    function onScrollRequested() {
                        Qt.callLater(list.positionViewAtEnd);
                    }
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

        // The page of the picture tab's input panel that the image mode uses.
        Rectangle {
            id: imagePanel

            readonly property ImageToImage page: root.panel === 2 ? root.imageToimage : root.textToImage

            objectName: "imagePanel"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.preferredHeight: pageColumn.implicitHeight + 24
            visible: root.panel === 1 || root.panel === 2
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.outline

            ColumnLayout {
                id: pageColumn

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                Spinner {
                    Layout.alignment: Qt.AlignHCenter
                    visible: imagePanel.page.loading
                }

                Label {
                    Layout.fillWidth: true
                    visible: !imagePanel.page.loading && imagePanel.page.categories.length === 0
                    text: qsTrId("TXT_IMAGE_NO_CATEGORIES")
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                }

                ListView {
                    objectName: "categoryRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92
                    visible: imagePanel.page.categories.length > 0
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: imagePanel.page.categories

                    delegate: UICategoryImage {
                        required property var modelData

                        tileId: modelData.id
                        label: modelData.label
                        art: imagePanel.page.iconRevision >= 0 ? imagePanel.page.IconOf(modelData.id) : ""
                        selected: imagePanel.page.selectedCategory === modelData.id
                        onClicked: imagePanel.page.SelectCategory(modelData.id)
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    visible: imagePanel.page.styles.length > 0
                    spacing: 4

                    Repeater {
                        model: imagePanel.page.styles

                        Chip {
                            required property var modelData

                            text: modelData.label
                            selected: imagePanel.page.selectedStyle === modelData.id
                            onClicked: imagePanel.page.SelectStyle(modelData.id)
                        }
                    }
                }

                UploadFrame {
                    Layout.fillWidth: true
                    visible: root.panel === 2
                    page: root.imageToimage
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: root.panel === 2
                    spacing: 12

                    Label {
                        text: qsTrId("TXT_IMAGE_STRENGTH")
                        font: Theme.captionStrong
                        color: Theme.secondaryText
                    }

                    StrengthSlider {
                        Layout.fillWidth: true
                        value: root.imageToimage.strength
                        onMoved: root.imageToimage.OnChangeSlider(value)
                    }

                    Label {
                        Layout.minimumWidth: 44
                        text: root.imageToimage.strengthText
                        horizontalAlignment: Text.AlignRight
                    }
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

    // The role-bot catalogue covers the conversation below the title bar.
    RoleBotSelectorLayout {
        id: catalogue

        y: 56
        width: parent.width
        height: parent.height - y

        Rectangle {
            anchors.fill: parent
            z: -1
            color: Theme.background
        }
    }

    SearchPromtptLayout {
        id: hints

        anchors.fill: parent
        anchors.bottomMargin: 72
    }

    // The mode panel drops down below the title bar.
    UIPnlChatOptionsLayout {
        id: options

        objectName: "pnlOptions"
        y: 56
        x: parent.width - width - Theme.margin
        width: Math.min(260, parent.width - 2 * Theme.margin)
        height: implicitHeight
        texts: root.modes.map(mode => mode.text)
    }
}
