import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The top of a page: a back button, a title, and whatever is put in it at the right.
RowLayout {
    id: header

    property alias title: label.text
    property bool backVisible: true
    /// In a window narrower than 360, the title leaves its room to what is beside it.
    property bool titleYields: false

    signal backClicked

    spacing: 4

    IconButton {
        objectName: "backButton"
        Layout.leftMargin: 4
        visible: header.backVisible
        iconName: "arrow_back"
        text: qsTrId("TXT_CONTROL_BACK")
        onClicked: header.backClicked()
    }

    Label {
        id: label

        readonly property bool yielding: header.titleYields && Window.width < 360

        Layout.fillWidth: true
        // A short title stays whole when the actions beside it crowd the row.
        Layout.minimumWidth: label.yielding ? 0 : Math.min(implicitWidth, 72)
        Layout.maximumWidth: label.yielding ? 0 : Number.POSITIVE_INFINITY
        Layout.preferredHeight: 56
        Layout.leftMargin: header.backVisible ? 0 : Theme.margin
        font: header.backVisible ? Theme.heading : Theme.title
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
