import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

BaseDrawer {
    id: root

    name: "DemoDrawer"
    objectName: "DemoDrawer"
    modal: false
    closeAfter: 3

    Card {
        x: Theme.margin
        y: root.height - (height + Theme.margin) * root.openness
        width: root.width - 2 * Theme.margin
        border.color: Theme.accentText

        RowLayout {
            width: parent.width
            spacing: 12

            DemoBadge {
                iconName: "inbox"
            }

            DemoCaption {
                title: qsTrId("TXT_GALLERY_DRAWER")
                note: qsTrId("TXT_GALLERY_DRAWER_NOTE")
            }

            IconButton {
                iconName: "close"
                text: qsTrId("TXT_CONTROL_CLOSE")
                onClicked: root.Close()
            }
        }
    }
}
