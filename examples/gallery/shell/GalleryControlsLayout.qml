import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

GalleryControls {
    id: root

    objectName: "GalleryControls"

    PopupSheet {
        popup: root
        title: qsTrId("TXT_GALLERY_CONTROLS")
        spacing: 16

        GalleryControl {
            objectName: "currency"
            title: qsTrId("TXT_GALLERY_CONTROLS_CURRENCY")
            rows: root.currencies
            numberName: qsTrId("TXT_GALLERY_CONTROLS_AMOUNT")
            number: "100"
            verb: qsTrId("TXT_GALLERY_ADD")
            onApplied: (rowId, amount) => root.AddCurrency(rowId, amount)
        }

        GalleryControl {
            objectName: "stat"
            title: qsTrId("TXT_GALLERY_CONTROLS_STAT")
            rows: root.stats
            numberName: qsTrId("TXT_GALLERY_CONTROLS_VALUE")
            number: "1"
            verb: qsTrId("TXT_GALLERY_CONTROLS_SET")
            onApplied: (rowId, value) => root.SetStat(rowId, value)
        }

        GalleryControl {
            objectName: "action"
            title: qsTrId("TXT_GALLERY_CONTROLS_ACTION")
            rows: root.actions
            numberName: qsTrId("TXT_GALLERY_CONTROLS_ARGUMENT")
            optional: true
            verb: qsTrId("TXT_GALLERY_CONTROLS_REPORT")
            onApplied: (rowId, argument) => root.ReportAction(rowId, argument)
        }

        DemoCaption {
            title: qsTrId("TXT_GALLERY_CONTROLS_CLOCK")
            note: root.now
        }

        RowLayout {
            DemoButton {
                objectName: "addMinutes"
                text: qsTrId("TXT_GALLERY_CONTROLS_MINUTES")
                onClicked: root.MoveClock(600)
            }

            DemoButton {
                objectName: "addHour"
                text: qsTrId("TXT_GALLERY_CONTROLS_HOUR")
                onClicked: root.MoveClock(3600)
            }

            DemoButton {
                objectName: "addDay"
                text: qsTrId("TXT_GALLERY_CONTROLS_DAY")
                onClicked: root.MoveClock(24 * 3600)
            }
        }
    }
}
