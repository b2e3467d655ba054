import QtQuick
import Vela.Ui

UIMusicToggle {
    id: root

    implicitHeight: row.implicitHeight
    switcher: row

    UISwitcherRow {
        id: row

        anchors.fill: parent
        iconName: "music_note"
        text: qsTrId("TXT_WIDGET_MUSIC")
        onClicked: root.Click()
    }
}
