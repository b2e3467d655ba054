import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Desktop

GridLayout {
    id: root

    property color textColor: Theme.text
    property color actionColor: Theme.accent
    readonly property bool large: height > 120

    objectName: "TestNativeAd"
    columns: 3
    columnSpacing: 12
    rowSpacing: 8

    TestAdPicture {
        Layout.columnSpan: root.large ? 3 : 1
        Layout.fillWidth: root.large
        Layout.fillHeight: true
        Layout.preferredWidth: 48
    }

    Label {
        Layout.fillWidth: true
        Layout.columnSpan: root.large ? 2 : 1
        text: qsTrId("TXT_TEST_AD")
        font: Theme.bodyStrong
        color: root.textColor
    }

    Icon {
        Layout.alignment: Qt.AlignRight
        name: "campaign"
        color: root.actionColor
    }
}
