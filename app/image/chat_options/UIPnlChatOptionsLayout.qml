import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Image

// One button per chat mode, with its price. It unfolds downwards from its top edge.
UIPnlChatOptions {
    id: root

    implicitWidth: 260
    implicitHeight: column.implicitHeight + 16
    visible: open

    ClickOutsideRectTransform {
        targetRectTransform: card
        onOutSide: outside => root.OnOutSide(outside)
    }

    Rectangle {
        id: card

        objectName: "container"
        width: parent.width
        height: parent.height
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.outline
        transform: Scale {
            origin.x: card.width / 2
            xScale: root.scaleX
            yScale: root.scaleY
        }

        ColumnLayout {
            id: column

            x: 8
            y: 8
            width: parent.width - 16
            spacing: 2

            // A fixed count, so that no button is made again when the prices arrive.
            Repeater {
                model: root.textButtons.length

                Pressable {
                    required property int index
                    readonly property var modelData: root.textButtons[index]

                    objectName: "option" + index
                    Layout.fillWidth: true
                    enabled: !root.locked
                    text: modelData.text
                    horizontalPadding: 12
                    onClicked: root.Select(index)

                    contentItem: RowLayout {
                        spacing: 8

                        Label {
                            Layout.fillWidth: true
                            text: modelData.text
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }

                        Label {
                            objectName: "price"
                            visible: modelData.price !== ""
                            text: qsTrId("TXT_OPTIONS_PRICE").arg(modelData.price)
                            font: Theme.caption
                            color: Theme.premium
                        }
                    }
                }
            }
        }
    }
}
