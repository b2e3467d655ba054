import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

BasePopup {
    id: root

    objectName: "DemoSheet"

    PopupSheet {
        popup: root
        title: qsTrId("TXT_GALLERY_POPUPS_SHEET")

        Placeholder {
            Layout.bottomMargin: Theme.margin
            iconName: "keyboard_arrow_up"
            message: qsTrId("TXT_GALLERY_POPUPS_SHEET_NOTE")
        }
    }
}
