import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls

LoadingPopup {
    id: root

    opacity: openness

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Card {
        anchors.centerIn: parent
        width: root.hasProgress ? Math.min(root.width - 48, 280) : 88
        padding: 24
        radius: Theme.sheetRadius

        ColumnLayout {
            width: parent.width
            spacing: 16

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                size: 40
            }

            Label {
                Layout.fillWidth: true
                visible: root.hasProgress
                text: root.closeVisible ? qsTrId("TXT_LOADING_LONGER") : qsTrId("TXT_LOADING_WORKING")
                horizontalAlignment: Text.AlignHCenter
            }

            ProgressBar {
                objectName: "FrameLoading"
                Layout.fillWidth: true
                visible: root.hasProgress
                value: root.progress
            }

            Button {
                objectName: "closeButton"
                Layout.fillWidth: true
                visible: root.closeVisible
                kind: Button.Secondary
                text: qsTrId("TXT_CONTROL_CLOSE")
                onClicked: root.Close_OnClick()
            }
        }
    }
}
