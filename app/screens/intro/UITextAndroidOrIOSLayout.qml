import QtQuick
import Vela.Controls
import Vela.Screens

UITextAndroidOrIOS {
    id: root

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        width: parent.width
        text: root.subscriptionText
        font: Theme.caption
        color: Theme.secondaryText
    }
}
