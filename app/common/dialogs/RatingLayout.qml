import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls

RatingDialog {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_RATING_TITLE")

        // A picture, not a row of stars: the rating itself is given in the store.
        Rectangle {
            objectName: "ratingArt"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: "thumb_up"
                size: 32
                color: Theme.accentText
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
