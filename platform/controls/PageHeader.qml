import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The top of a page: a back button, a title, and whatever is put in it at the right.
RowLayout {
    id: header

    property alias title: label.text
    property bool backVisible: true
    // Shrinks the title down to the heading's size where it does not fit, and then shows none
    // rather than a cut one.
    property bool wholeTitleOnly: false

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
        Layout.preferredHeight: 56
        Layout.leftMargin: header.backVisible ? 0 : Theme.margin
        font: header.backVisible ? Theme.heading : Theme.title
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: header.wholeTitleOnly ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.heading.pixelSize
        opacity: header.wholeTitleOnly && truncated ? 0 : 1
    }
}
