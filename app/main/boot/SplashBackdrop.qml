import QtQuick
import Vela.Controls
import Vela.Screens

// The logo and the name over the sea.
Item {
    id: backdrop

    readonly property alias logo: logo
    // The logo's centre, as a share of the height.
    property real logoAt: 0.38

    anchors.fill: parent

    Behavior on logoAt {
        NumberAnimation {
            duration: Theme.motion
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background

        InputBlocker {}
    }

    Image {
        anchors.centerIn: logo
        source: "qrc:/assets/images/splash_glow.svg"
        sourceSize: Qt.size(400, 400)
        opacity: Theme.dark ? 1 : 0.7
    }

    Image {
        anchors.bottom: parent.bottom
        source: "qrc:/assets/images/splash_waves.svg"
        sourceSize: Qt.size(Theme.maxColumnWidth, 120)
        width: parent.width
        height: Math.min(120, parent.height / 8)
    }

    MainLogoAnimatorControllerLayout {
        id: logo

        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(parent.height * backdrop.logoAt - height / 2)
    }

    Column {
        anchors.top: logo.bottom
        anchors.topMargin: 24
        width: parent.width
        spacing: 4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("TXT_SPLASH_NAME")
            font: Theme.display
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("TXT_SPLASH_TAGLINE")
            color: Theme.secondaryText
        }
    }
}
