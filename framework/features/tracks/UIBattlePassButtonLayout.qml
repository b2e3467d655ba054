import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// The pass's entry: a star with the level, the experience bar, and a dot while a reward waits.
UIBattlePassButton {
    id: root

    // Where flying tokens land.
    readonly property alias iconItem: star

    signal clicked()

    implicitWidth: 220
    implicitHeight: button.implicitHeight
    progress: bar

    Pressable {
        id: button

        anchors.fill: parent
        color: Theme.surface
        borderColor: Theme.outline
        radius: Theme.cardRadius
        padding: 8
        text: qsTrId("TXT_PASS_BUTTON").arg(root.levelText)
        onClicked: root.clicked()

        contentItem: RowLayout {
            spacing: 8

            Item {
                implicitWidth: 40
                implicitHeight: 40

                Icon {
                    id: star

                    anchors.centerIn: parent
                    name: "star"
                    size: 40
                    color: Theme.premium
                }

                Label {
                    objectName: "levelText"
                    anchors.centerIn: parent
                    text: root.levelText
                    font: Theme.captionStrong
                    color: Theme.textOnStatus
                }
            }

            UIProgressLayout {
                id: bar

                objectName: "progress"
                Layout.fillWidth: true
                fillColor: Theme.premium
                percentVisible: false
            }
        }
    }

    Rectangle {
        objectName: "highlightNode"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -3
        width: 12
        height: 12
        radius: 6
        visible: root.highlighted
        color: Theme.error
        border.color: Theme.surface
        border.width: 2
    }
}
