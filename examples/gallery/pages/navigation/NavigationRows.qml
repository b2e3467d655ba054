import QtQuick
import Vela.Controls
import Vela.Gallery
import Vela.Ui

NavigationScrollHandler {
    scrollRect: view
    contentContainer: rows

    ScrollRectExt {
        id: view

        anchors.fill: parent
        horizontal: false
        contentHeight: rows.height

        Column {
            id: rows

            padding: Theme.margin
            spacing: 12

            Repeater {
                model: 30

                NavigationScrollFocusItem {
                    id: row

                    required property int index

                    objectName: "row" + (index + 1)
                    width: view.width - 2 * rows.padding
                    height: card.height
                    navigationPathId: index === 11 ? 9202 : -1
                    onFocusRequested: card.border.color = Qt.binding(() => Theme.accentText)

                    DemoCard {
                        id: card

                        width: parent.width
                        title: qsTrId("TXT_GALLERY_ROW").arg(row.index + 1)
                    }
                }
            }
        }
    }
}
