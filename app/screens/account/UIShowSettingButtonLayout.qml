import QtQuick
import Vela.Controls
import Vela.Screens

UIShowSettingButton {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    AccountRow {
        id: row

        objectName: "settingsButton"
        anchors.fill: parent
        iconName: "settings"
        text: qsTrId("TXT_ACCOUNT_SETTINGS")
        onClicked: root.ShowSetting()
    }
}
