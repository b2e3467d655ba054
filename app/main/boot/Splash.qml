import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Engine

// What is on screen while the app boots.
UIView {
    id: splash

    required property real progress
    required property bool offline

    function restart() {
        status.SetStatus("");
        ShowView();
    }

    name: "Splash"
    objectName: "Splash"
    shownAtStart: true
    opacity: openness
    onProgressChanged: progressor.value = progress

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

    Image {
        id: logo

        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(parent.height * 0.38 - height / 2)
        source: "qrc:/assets/images/logo.svg"
        sourceSize: Qt.size(112, 112)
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

    SafeArea {
        ColumnLayout {
            x: Math.round((parent.width - width) / 2)
            y: Math.round(parent.height * 0.73)
            width: 264
            spacing: 12

            Progressor {
                id: progressor

                objectName: "progressor"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 176
                implicitHeight: 6

                ProgressBar {
                    anchors.fill: parent
                    value: progressor.progress

                    Behavior on value {
                        enabled: splash.visible

                        NumberAnimation {
                            duration: Theme.motion
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }

            BootStatusNode {
                id: status

                Layout.fillWidth: true
                implicitHeight: statusText.implicitHeight
                statusText: statusText

                TickInterval {
                    interval: 0.35
                }

                // Centred without its dots, so that the words stand still.
                TextMetrics {
                    id: words

                    text: status.text
                    font: statusText.font
                }

                Label {
                    id: statusText

                    objectName: "statusText"
                    x: Math.max(0, Math.round((parent.width - words.advanceWidth) / 2))
                    width: parent.width - x
                    text: status.shownText
                    color: Theme.secondaryText
                }
            }

            Label {
                objectName: "offlineHint"
                Layout.fillWidth: true
                visible: splash.offline
                text: qsTrId("TXT_BOOT_OFFLINE")
                font: Theme.caption
                color: Theme.premium
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    BootProgressNode {
        progressor: progressor
    }
}
