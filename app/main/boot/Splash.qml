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
    // Leaves the lower half to the sign-in buttons.
    property bool makeRoom: false

    function restart() {
        status.SetStatus("");
        ShowView();
    }

    name: "Splash"
    objectName: "Splash"
    shownAtStart: true
    // The main page opens as it goes: what is typed meanwhile goes into the chat's field.
    holdsTyping: true
    opacity: openness
    onProgressChanged: progressor.value = progress

    SplashBackdrop {
        logoAt: splash.makeRoom ? 0.22 : 0.38
    }

    SafeArea {
        ColumnLayout {
            x: Math.round((parent.width - width) / 2)
            y: Math.round(parent.height * 0.73)
            width: 264
            opacity: splash.makeRoom ? 0 : 1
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
