import QtQuick
import Vela.Controls
import Vela.Engine
import Vela.Image

ChatImageManager {
    id: root

    objectName: "imageChat"
    featureImage: panel
    searchPromtpt: hints

    Column {
        id: welcome

        objectName: "imageWelcome"
        x: 2 * Theme.margin
        // Centred in what the panel leaves free: with room, the picture above the words; on a
        // short page, the words alone.
        readonly property real freeHeight: list.height
        readonly property real wordsHeight: welcomeTitle.height + spacing + welcomeText.height
        readonly property bool pictured: freeHeight >= 136 + spacing + wordsHeight + 2 * Theme.margin

        y: Math.max(Theme.margin, Math.round((freeHeight - height) / 2))
        width: parent.width - 2 * x
        visible: !root.list.hasMessages && freeHeight >= wordsHeight + 2 * Theme.margin
        spacing: 8

        Picture {
            visible: welcome.pictured
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 136
            fillMode: Picture.Fit
            source: "qrc:/assets/images/image/welcome.svg"
        }

        Label {
            id: welcomeTitle

            width: parent.width
            text: qsTrId("TXT_IMAGE_WELCOME_TITLE")
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: welcomeText

            width: parent.width
            text: qsTrId("TXT_IMAGE_WELCOME")
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ConversationView {
        id: list

        objectName: "imageList"
        width: parent.width
        // Ends above the panel or the hints, so that the newest pictures stay in sight.
        height: panel.visible ? panel.y : hints.shown ? hints.panelTop : composer.y
        model: root.list

        delegate: UIChatImageBoxItem {
            width: list.width
            onDetailRequested: (recordId, picture) => root.OpenDetail(recordId, picture)
        }

        Connections {
            target: root.list

            function onScrollRequested() {
                list.showNewest();
            }
        }
    }

    Rectangle {
        objectName: "waitingChip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        visible: root.waitingCount > 0
        width: waitingRow.implicitWidth + 24
        height: 32
        radius: 16
        color: Theme.surface
        border.color: Theme.outline
        z: 1

        Row {
            id: waitingRow

            anchors.centerIn: parent
            spacing: 8

            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                size: 16
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("TXT_IMAGE_WAITING").arg(root.waitingCount)
                font: Theme.caption
            }
        }
    }

    // With pictures on the page, the panel and the hints leave a row of them, or on a short phone
    // two fifths of the page, in sight above themselves; on an empty page, room for its welcome.
    readonly property real roomForPanels: root.list.hasMessages
                                          ? Math.round(Math.max(composer.y - 160, composer.y * 0.6))
                                          : composer.y - welcome.wordsHeight - 2 * Theme.margin

    SearchPromtptLayout {
        id: hints

        anchors.fill: parent
        anchors.bottomMargin: parent.height - composer.y
        availableHeight: root.roomForPanels
    }

    FeatureImageManagerLayout {
        id: panel

        width: parent.width
        anchors.bottom: composer.top
        availableHeight: root.roomForPanels
        visible: shown && !hints.shown
    }

    Rectangle {
        id: composer

        y: parent.height - height
        width: parent.width
        height: field.height + 16
        color: Theme.background

        FieldBackground {
            id: field

            x: Theme.margin
            y: 8
            width: parent.width - 2 * Theme.margin
            height: 52
            radius: 26
            focused: input.activeFocus

            IconButton {
                id: tune

                objectName: "panelButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 2
                iconName: panel.currentPage === 1 ? "image" : "tune"
                iconColor: panel.shown ? Theme.accentText : Theme.secondaryText
                text: qsTrId("TXT_IMAGE_OPTIONS")
                onClicked: panel.shown ? panel.OnHide() : panel.OnShow()
            }

            TextField {
                id: input

                objectName: "imageInput"
                PageField.main: true
                anchors.left: tune.right
                anchors.right: send.left
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 4
                background: null
                placeholderText: panel.currentPage === 1 ? qsTrId("TXT_IMAGE_INPUT_I2I") : qsTrId("TXT_IMAGE_INPUT")
                text: root.inputText
                onTextEdited: root.inputText = text
                onActiveFocusChanged: {
                    if (activeFocus)
                        panel.OnShow();
                }
                onAccepted: root.Send()
            }

            IconButton {
                id: send

                objectName: "imageSendButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.rightMargin: 2
                color: input.length > 0 || panel.currentPage === 1 ? Theme.accent : Theme.raised
                iconName: "auto_awesome"
                iconColor: input.length > 0 || panel.currentPage === 1 ? Theme.textOnAccent : Theme.secondaryText
                text: qsTrId("TXT_IMAGE_SEND")
                onClicked: root.Send()
            }
        }
    }

}
