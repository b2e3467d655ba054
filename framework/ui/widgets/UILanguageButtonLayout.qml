import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UILanguageButton {
    id: root

    implicitHeight: button.implicitHeight

    Pressable {
        id: button

        anchors.fill: parent
        padding: Theme.margin
        color: root.selected ? Theme.accentSoft : Theme.surface
        borderColor: root.selected ? Theme.accentText : Theme.outline
        text: qsTrId(root.term)
        Accessible.role: Accessible.RadioButton
        Accessible.checked: root.selected
        onClicked: root.Click()

        contentItem: RowLayout {
            Label {
                objectName: "nameText"
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.iconSize
                text: button.text
                verticalAlignment: Text.AlignVCenter
            }

            Icon {
                objectName: "highlightNode"
                visible: root.selected
                name: "check"
                color: Theme.accentText
            }
        }
    }
}
