import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

IntroduceMiniGamePopup {
    id: root

    PopupCard {
        popup: root
        spacing: 12

        Image {
            id: banner

            Layout.fillWidth: true
            Layout.preferredHeight: width / 2
            fillMode: Image.PreserveAspectFit
            source: root.title
            sourceSize: Qt.size(640, 320)
            Accessible.ignored: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Image {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                source: root.icon
                sourceSize: Qt.size(96, 96)
            }

            Label {
                objectName: "gameName"
                Layout.fillWidth: true
                text: root.name
                font: Theme.title
            }
        }

        Label {
            objectName: "describe"
            Layout.fillWidth: true
            text: root.describe
            color: Theme.secondaryText
        }

        Button {
            objectName: "buttonPlay"
            Layout.fillWidth: true
            Layout.topMargin: 4
            iconName: "play_arrow"
            text: root.priceCredit
            onClicked: root.Play()
        }
    }
}
