import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Legacy

// The presenter: an avatar and a speech bubble that stretches open.
MC {
    id: root

    implicitHeight: 72
    // It comes in with Show().
    visible: false
    mcGroup: group

    RowLayout {
        id: group

        anchors.fill: parent
        spacing: 12
        visible: false

        Rectangle {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 28
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "face"
                color: Theme.textOnAccent
            }
        }

        Rectangle {
            objectName: "talkPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            radius: Theme.sheetRadius
            color: Theme.surface
            border.color: Theme.outline
            opacity: root.panelOpacity
            transform: Scale { xScale: root.panelScaleX }

            Label {
                objectName: "mcSpeakText"
                anchors.fill: parent
                anchors.margins: 12
                verticalAlignment: Text.AlignVCenter
                opacity: root.textOpacity
                text: root.mcSpeakText
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
    }
}
