import QtQuick
import QtQuick.Layouts
import Vela.Controls

// A notification in a window of its own, since the app's is minimised when one is due.
Item {
    id: root

    property string title
    property string text

    Window {
        id: banner

        objectName: "notificationBanner"
        transientParent: null
        flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
        x: screen.virtualX + screen.width - width - Theme.margin
        y: screen.virtualY + 48
        width: 360
        height: card.implicitHeight
        color: Theme.surface
        visible: root.title !== ""

        Pressable {
            id: card

            width: banner.width
            padding: Theme.margin
            radius: 0
            borderColor: Theme.outline
            text: root.text
            onClicked: {
                banner.hide();
                root.Window.window.showNormal();
                root.Window.window.requestActivate();
            }

            contentItem: RowLayout {
                spacing: 12

                Icon {
                    name: "notifications"
                    color: Theme.accentText
                }

                ColumnLayout {
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: root.title
                        font: Theme.bodyStrong
                    }

                    Label {
                        Layout.fillWidth: true
                        text: root.text
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
