import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// A settings row with a switch whose knob slides to the side of the state.
SoundToggle {
    id: root

    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight)
    spUnmute: isMusic ? "music_off" : "volume_off"
    spToMute: isMusic ? "music_note" : "volume_up"

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 12

        Icon {
            objectName: "frame"
            name: root.frame
            color: root.on ? Theme.accentText : Theme.secondaryText
        }

        Label {
            Layout.fillWidth: true
            text: root.isMusic ? qsTrId("TXT_SETTINGS_MUSIC") : qsTrId("TXT_SETTINGS_SOUND")
        }

        Pressable {
            id: track

            objectName: "toggle"
            implicitWidth: 96
            implicitHeight: Theme.touchTarget
            topInset: 8
            bottomInset: 8
            radius: 16
            color: root.on ? Theme.accent : Theme.raised
            text: root.isMusic ? qsTrId("TXT_SETTINGS_MUSIC") : qsTrId("TXT_SETTINGS_SOUND")
            onClicked: root.Click()

            Accessible.role: Accessible.CheckBox
            Accessible.checked: root.on

            contentItem: Item {}

            Label {
                objectName: "textOn"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: root.on
                text: qsTrId("TXT_SETTINGS_ON")
                color: Theme.textOnAccent
                font: Theme.captionStrong
            }

            Label {
                objectName: "textOff"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.on
                text: qsTrId("TXT_SETTINGS_OFF")
                color: Theme.secondaryText
                font: Theme.captionStrong
            }

            Rectangle {
                id: knob

                objectName: "rectNote"
                readonly property real travel: (track.width - width - 8) / 2

                anchors.verticalCenter: parent.verticalCenter
                x: (track.width - width) / 2 + root.knobX / root.knobOffset * travel
                width: 26
                height: 26
                radius: 13
                color: root.on ? Theme.textOnAccent : Theme.secondaryText

                Behavior on x {
                    NumberAnimation { duration: Theme.quickMotion; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
