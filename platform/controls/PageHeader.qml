import QtQuick
import QtQuick.Layouts
import Vela.Controls

// The top of a page: a back button, a title, and whatever is put in it at the right.
RowLayout {
    id: header

    property alias title: label.text
    property bool backVisible: true
    /// When the row is too narrow for the whole title beside everything else, the title leaves its
    /// room to the rest.
    property bool titleYields: false
    // What the items beside the title ask for, from their implicit sizes so that the title's own
    // width does not feed back into it.
    readonly property real besideTitle: {
        let sum = 0;
        for (let i = 0; i < children.length; ++i) {
            const item = children[i];
            if (item !== label && item.visible)
                sum += item.implicitWidth + item.Layout.leftMargin + item.Layout.rightMargin + spacing;
        }
        return sum;
    }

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

        readonly property bool yielding: header.titleYields &&
                                         header.width < header.besideTitle + Theme.margin + implicitWidth

        // A title that yields is not shown, but still takes the spare width, so that the actions
        // stay together at the right.
        opacity: label.yielding ? 0 : 1
        Layout.fillWidth: true
        // A short title stays whole when the actions beside it crowd the row.
        Layout.minimumWidth: label.yielding ? 0 : Math.min(implicitWidth, 72)
        Layout.preferredWidth: label.yielding ? 0 : -1
        Layout.preferredHeight: 56
        // The row starts with its actions then, which need a smaller margin.
        Layout.leftMargin: header.backVisible ? 0 : label.yielding ? Theme.margin / 2 : Theme.margin
        font: header.backVisible ? Theme.heading : Theme.title
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
