import QtQuick
import Vela.Controls

Rectangle {
    id: pill

    required property int credit

    implicitWidth: row.implicitWidth + 22
    implicitHeight: 32
    radius: height / 2
    color: Qt.alpha(Theme.premium, 0.14)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTrId("TXT_MAIN_CREDITS").arg(credit)

    Row {
        id: row

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "stars"
            size: 20
            color: Theme.premium
        }

        Label {
            objectName: "creditText"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.credit.toLocaleString(Qt.locale("en_US"), "f", 0)
            font: Theme.bodyStrong
            color: Theme.premium
            Accessible.ignored: true
        }
    }
}
