import QtQuick
import Vela.Controls
import Vela.Ui

CheatTutorial {
    id: root

    property int selected: 0

    implicitHeight: flow.implicitHeight

    Flow {
        id: flow

        width: parent.width
        spacing: 8

        Repeater {
            model: root.options

            Chip {
                required property int index
                required property string modelData

                objectName: "tutorial " + modelData
                text: modelData
                selected: index === root.selected
                onClicked: root.selected = index
            }
        }

        Chip {
            objectName: "replayButton"
            iconName: "replay"
            text: qsTrId("TXT_CHEAT_REPLAY")
            onClicked: root.Replay(root.selected)
        }
    }
}
