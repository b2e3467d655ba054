import QtQuick
import Vela.Controls
import Vela.Features

UIProfileID {
    id: root

    implicitWidth: idText.implicitWidth
    implicitHeight: idText.implicitHeight

    Label {
        id: idText

        objectName: "profileId"
        text: qsTrId("TXT_PROFILE_ID").arg(root.profileId)
        font: Theme.caption
        color: Theme.secondaryText
    }
}
