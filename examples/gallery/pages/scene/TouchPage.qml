import QtQuick
import Vela.Controls
import Vela.Core
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_TOUCH")
    summary: qsTrId("TXT_GALLERY_TOUCH_SUMMARY")
    iconName: "touch_app"
    section: GalleryPage.Scene

    Item {
        DemoCard {
            id: card

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            title: qsTrId("TXT_GALLERY_TOUCH_IDLE")
            note: qsTrId("TXT_GALLERY_TOUCH_NOTE")

            DemoStage {
                id: field

                implicitHeight: 320

                CameraFacingBillboard {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    camera: puck

                    Icon {
                        anchors.centerIn: parent
                        name: "navigation"
                        size: 40
                        color: Theme.secondaryText
                    }
                }

                TouchDemo {
                    id: puck

                    objectName: "puck"
                    x: 32
                    y: 32
                    width: 64
                    height: 64
                    usePlane: true
                    onBegan: card.title = qsTrId("TXT_GALLERY_TOUCH_BEGAN")
                    onEnded: card.title = qsTrId("TXT_GALLERY_TOUCH_ENDED")
                    onClickEvent: card.title = qsTrId("TXT_GALLERY_TOUCH_CLICK")
                    onMoved: delta => {
                        card.title = qsTrId("TXT_GALLERY_TOUCH_MOVED");
                        x = Math.max(0, Math.min(x + delta.x, field.width - width));
                        y = Math.max(0, Math.min(y + delta.y, field.height - height));
                    }

                    Picture {
                        anchors.fill: parent
                        source: "qrc:/gallery/images/widgets/sun.svg"
                    }
                }
            }
        }
    }
}
