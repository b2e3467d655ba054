import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UITutorialDialog {
    id: root

    objectName: "tutorialDialog"
    animated: true
    onShown: {
        fadeOut.stop();
        fadeIn.restart();
        okButton.forceActiveFocus();
    }
    onCloseTriggered: {
        fadeIn.stop();
        fadeOut.restart();
    }

    NumberAnimation {
        id: fadeIn

        target: root
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.motion
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: fadeOut

        target: root
        property: "opacity"
        to: 0
        duration: Theme.quickMotion
        onFinished: root.CloseAnimationDone()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 340)
        padding: 24
        radius: Theme.sheetRadius

        ColumnLayout {
            width: parent.width
            spacing: 20

            Placeholder {
                Layout.fillWidth: true
                iconName: "auto_awesome"
                title: root.header
                message: root.content
            }

            Button {
                id: okButton

                objectName: "okButton"
                Layout.fillWidth: true
                text: qsTrId("TXT_TUTORIAL_OK")
                onClicked: root.Hide()
            }
        }
    }
}
