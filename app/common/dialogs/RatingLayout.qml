import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls

RatingDialog {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_RATING_TITLE")

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8

            Repeater {
                model: 5

                Icon {
                    name: "star"
                    size: 40
                    color: Theme.premium
                }
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_RATING_TEXT")
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            objectName: "ButtonGrating"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTrId("TXT_RATING_BUTTON")
            onClicked: root.Rating_Click()
        }
    }
}
