import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The top of a page: a back button, a title, and whatever is put in it at the right.
RowLayout {
    id: header

    property alias title: label.text
    property bool backVisible: true
    readonly property bool narrow: width < 360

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

        Layout.fillWidth: true
        // A short title stays whole when the actions beside it crowd the row, except in the
        // narrowest windows, where the actions need all of it.
        Layout.minimumWidth: header.narrow ? 0 : Math.min(implicitWidth, 72)
        Layout.preferredWidth: header.narrow ? 0 : -1
        Layout.preferredHeight: 56
        Layout.leftMargin: header.backVisible ? 0 : Theme.margin
        font: header.backVisible ? Theme.heading : Theme.title
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
