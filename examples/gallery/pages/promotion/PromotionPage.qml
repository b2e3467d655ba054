import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_PROMOTION")
    summary: qsTrId("TXT_GALLERY_PROMOTION_SUMMARY")
    iconName: "apps"
    section: GalleryPage.Cloud

    ScrollColumn {
        PromotionDemo {
            id: demo

            visible: false
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_PROMOTION_FETCH")
            note: demo.fetching ? qsTrId("TXT_GALLERY_PROMOTION_FETCHING")
                                : qsTrId("TXT_GALLERY_PROMOTION_LISTED").arg(demo.listed)

            Button {
                objectName: "fetchButton"
                Layout.fillWidth: true
                enabled: !demo.fetching
                text: qsTrId("TXT_GALLERY_PROMOTION_FETCH_BUTTON")
                onClicked: demo.Fetch()
            }
        }

        Loader {
            Layout.fillWidth: true
            // A new selection each time the list arrives, with two other apps at random.
            active: !demo.fetching && demo.listed > 1

            sourceComponent: UIGameSelectionLayout {
                objectName: "gameSelection"
            }
        }

        Placeholder {
            Layout.fillWidth: true
            visible: !demo.fetching && demo.listed < 2
            iconName: "apps"
            title: qsTrId("TXT_GALLERY_PROMOTION_EMPTY")
            message: qsTrId("TXT_GALLERY_PROMOTION_EMPTY_NOTE")
        }
    }
}
