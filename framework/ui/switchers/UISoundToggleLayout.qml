import QtQuick
import Vela.Ui

UISoundToggle {
    id: root

    implicitHeight: row.implicitHeight
    switcher: row

    UISwitcherRow {
        id: row

        anchors.fill: parent
        iconName: "volume_up"
        text: qsTrId("TXT_WIDGET_SOUND")
        onClicked: root.Click()
    }
}
