import QtQuick
import QtQuick.Dialogs

// The system's file dialog, shown as soon as it is made. It answers once, then its owner destroys
// it.
Item {
    id: root

    objectName: "ImagePicker"
    required property string title
    required property var nameFilters

    signal picked(url file)
    signal cancelled

    function close() {
        dialog.close();
    }

    FileDialog {
        id: dialog

        title: root.title
        fileMode: FileDialog.OpenFile
        nameFilters: root.nameFilters
        onAccepted: root.picked(selectedFile)
        onRejected: root.cancelled()
    }

    Component.onCompleted: dialog.open()
}
