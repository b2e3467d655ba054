import QtQuick
import Vela.Ui

UIHapticToggle {
    id: root

    implicitHeight: row.implicitHeight
    switcher: row

    UISwitcherRow {
        id: row

        anchors.fill: parent
        iconName: "vibration"
        text: qsTrId("TXT_WIDGET_HAPTIC")
        onClicked: root.Click()
    }
}
