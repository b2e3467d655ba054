import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Vela.Controls
import Vela.Engine

// The desktop's picture picker, drawn in the app's own look as a sheet over the dimmed window:
// the folders and pictures of one folder, one row each. It answers once, then hides.
UIPopup {
    id: root

    property string title
    // Patterns such as "*.png"; a picture's extension in any case matches.
    property var nameFilters: []
    // Where it opens: the folder of the last picture picked, or the user's pictures.
    property url folder

    signal picked(url file)

    // The folder shown, and its path. A folder model of Qt 6.4 keeps telling the folder that it
    // opened in after it has moved, and lists nothing in a folder that it has left before, so each
    // folder gets a model of its own.
    property url shownFolder: root.folder
    property FolderListModel files: null
    readonly property string shownPath: decodeURIComponent(shownFolder.toString().replace(/^file:\/\//, "")).replace(/(.)\/+$/, "$1")

    function open(folder) {
        shownFolder = folder;
        const left = files;
        files = folder.toString() === "" ? null : listing.createObject(root, { folder: folder });
        if (left)
            left.destroy();
    }

    Component.onCompleted: open(root.folder)

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.openness

        InputBlocker {
            onClicked: root.RequestClose()
        }
    }

    Component {
        id: listing

        FolderListModel {
            nameFilters: root.nameFilters
            caseSensitive: false
            showDirsFirst: true
            showDotAndDotDot: false
            showHidden: false
            sortCaseSensitive: false
        }
    }

    Rectangle {
        id: sheet

        objectName: "imagePickerSheet"
        width: parent.width
        // Its lower corners lie below the window, as a sheet's do.
        height: Math.min(parent.height - 48, 640) + radius
        y: Math.round(parent.height + radius - height * root.openness)
        radius: Theme.sheetRadius
        color: Theme.surface

        InputBlocker {}

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: sheet.radius + 8
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                spacing: 4

                IconButton {
                    objectName: "imagePickerUp"
                    enabled: root.shownPath !== "/"
                    iconName: "arrow_upward"
                    text: qsTrId("TXT_PICKER_UP")
                    onClicked: root.open("file://" + encodeURI(root.shownPath.slice(0, root.shownPath.lastIndexOf("/")) || "/"))
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: root.title
                        font: Theme.heading
                    }

                    Label {
                        objectName: "imagePickerFolder"
                        Layout.fillWidth: true
                        text: root.shownPath
                        font: Theme.caption
                        color: Theme.secondaryText
                        // The end of a long path names the folder; its start gives way.
                        wrapMode: Text.NoWrap
                        elide: Text.ElideLeft
                    }
                }

                IconButton {
                    objectName: "imagePickerClose"
                    iconName: "close"
                    iconColor: Theme.secondaryText
                    text: qsTrId("TXT_CONTROL_CLOSE")
                    onClicked: root.RequestClose()
                }
            }

            ListView {
                id: rows

                objectName: "imagePickerRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.files
                clip: true
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: ScrollBar {}

                delegate: Pressable {
                    id: row

                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir

                    objectName: "pickerRow " + fileName
                    width: rows.width
                    height: 56
                    radius: 0
                    text: fileName
                    onClicked: fileIsDir ? root.open(fileUrl) : root.picked(fileUrl)

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.margin
                        anchors.rightMargin: Theme.margin
                        spacing: 12

                        Item {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40

                            Icon {
                                anchors.centerIn: parent
                                visible: row.fileIsDir || thumbnail.status !== Picture.Ready
                                name: row.fileIsDir ? "folder" : "image"
                                color: row.fileIsDir ? Theme.accentText : Theme.secondaryText
                            }

                            Picture {
                                id: thumbnail

                                anchors.fill: parent
                                visible: !row.fileIsDir
                                radius: 8
                                source: row.fileIsDir ? "" : row.fileUrl
                            }
                        }

                        Label {
                            Layout.fillWidth: true
                            text: row.fileName
                            elide: Text.ElideMiddle
                        }
                    }
                }

                Placeholder {
                    anchors.centerIn: parent
                    width: parent.width - 4 * Theme.margin
                    visible: rows.count === 0 && root.files && root.files.status === FolderListModel.Ready
                    iconName: "image_not_supported"
                    title: qsTrId("TXT_PICKER_EMPTY")
                }
            }
        }
    }
}
