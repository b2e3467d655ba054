import QtQuick
import Vela.Chat
import Vela.Common
import Vela.Controls

// The tile of a picture from the gallery. Without one it offers to pick one; with one, a tap
// selects it and a tap on the selected tile picks another.
Pressable {
    id: control

    required property UploadImageV2 upload
    required property bool shown
    required property bool selected

    signal selectClicked

    objectName: "AvatarUpLoadLoverItem"
    height: width
    radius: width / 2
    text: shown ? qsTrId("TXT_COMPANION_OWN_PICTURE") : qsTrId("TXT_COMPANION_PICK_PICTURE")
    onClicked: control.shown && !control.selected ? control.selectClicked()
                                                  : control.upload.OnButtonSelectImageClicked()

    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: Theme.raised
        visible: !control.shown
        border.color: Theme.outline

        Icon {
            anchors.centerIn: parent
            name: "add_photo_alternate"
            color: Theme.secondaryText
            visible: !control.upload.loading
        }

        Spinner {
            anchors.centerIn: parent
            visible: control.upload.loading
        }
    }

    Picture {
        objectName: "pickedPicture"
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        visible: control.shown
        image: control.upload.picture
    }

    Rectangle {
        anchors.fill: parent
        visible: control.selected
        radius: control.radius
        color: "transparent"
        border.color: Theme.accentText
        border.width: 3
    }
}
