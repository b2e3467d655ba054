import QtQuick
import Vela.Controls
import Vela.Image

// One bubble of the picture tab: the user's prompt on the right, with the uploaded picture of an
// image-to-image job, and each picture of the answer on the left. A tap shows its date. A picture
// that will never come gives its place to a line that says so, above its prompt.
Item {
    id: row

    required property string recordId
    required property string message
    required property bool fromUser
    required property bool loading
    required property string time
    required property string date
    required property bool hasPicture
    required property url picture
    required property bool notMade
    property bool dateShown: false
    readonly property real room: width - 2 * Theme.margin - 48
    readonly property real side: Math.min(room - 16, fromUser ? 180 : 280)

    signal detailRequested(string recordId, url picture)

    objectName: fromUser ? "userImageRow" : "botImageRow"
    height: bubble.y + bubble.height + 8

    ListView.onReused: dateShown = false

    Row {
        id: heading

        x: row.fromUser ? row.width - Theme.margin - 4 - width : Theme.margin + 4
        y: 6
        spacing: 8

        Label {
            visible: !row.fromUser
            text: qsTrId("TXT_IMAGE_AUTHOR")
            font: Theme.captionStrong
        }

        Label {
            objectName: "dateText"
            visible: row.dateShown
            text: row.date
            font: Theme.caption
            color: Theme.secondaryText
        }

        Label {
            text: row.time
            font: Theme.caption
            color: Theme.secondaryText
        }
    }

    Rectangle {
        id: bubble

        objectName: "bubble"
        x: row.fromUser ? row.width - Theme.margin - width : Theme.margin
        y: heading.y + heading.height + 5
        width: Math.max(48, Math.max(frame.visible ? frame.width : 0, label.visible ? label.width : 0,
                                     notMadeLabel.visible ? notMadeLabel.width : 0) + 16)
        height: content.height + 16
        radius: Theme.sheetRadius
        color: row.fromUser ? Theme.accent : Theme.surface

        TapHandler {
            onTapped: row.dateShown = !row.dateShown
        }

        Column {
            id: content

            x: 8
            y: 8
            spacing: 8

            Item {
                id: frame

                objectName: "generateImg"
                width: row.side
                height: row.side
                visible: row.hasPicture && !row.notMade

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: Theme.raised
                }

                Picture {
                    id: image

                    anchors.fill: parent
                    radius: 14
                    fillMode: Picture.Fit
                    source: row.picture
                    opacity: status === Picture.Ready ? 1 : 0
                }

                Picture {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    visible: !row.loading && image.status !== Picture.Ready
                    fillMode: Picture.Fit
                    source: Theme.dark ? "qrc:/assets/images/image/placeholder-dark.svg"
                                       : "qrc:/assets/images/image/placeholder-light.svg"
                }

                Spinner {
                    objectName: "Loading"
                    anchors.centerIn: parent
                    visible: row.loading
                }

                Row {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 4
                    visible: image.status === Picture.Ready && !row.fromUser
                    spacing: 4

                    IconButton {
                        objectName: "saveButton"
                        color: Qt.alpha(Theme.surface, 0.85)
                        iconName: "download"
                        text: qsTrId("TXT_IMAGE_SAVE")
                        onClicked: buttons.Save()
                    }

                    IconButton {
                        objectName: "detailButton"
                        color: Qt.alpha(Theme.surface, 0.85)
                        iconName: "open_in_full"
                        text: qsTrId("TXT_IMAGE_DETAIL")
                        onClicked: row.detailRequested(row.recordId, row.picture)
                    }
                }

                PictureButtons {
                    id: buttons

                    file: row.picture
                }
            }

            Label {
                id: notMadeLabel

                objectName: "notMadeText"
                x: 4
                width: Math.min(Math.ceil(implicitWidth), row.room - 24)
                visible: row.notMade
                text: qsTrId("TXT_IMAGE_NOT_MADE")
                font: Theme.body
                lineHeight: 1.12
            }

            Label {
                id: label

                objectName: "messageText"
                x: 4
                width: Math.min(Math.ceil(implicitWidth), row.room - 24)
                visible: row.message !== "" && (row.fromUser || !frame.visible || row.loading || image.status !== Picture.Ready)
                text: row.message
                color: row.fromUser ? Theme.textOnAccent : Theme.secondaryText
                font: row.fromUser ? Theme.body : Theme.caption
                lineHeight: 1.12
                bottomPadding: 4
            }
        }
    }
}
