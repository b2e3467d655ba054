import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Features

UIAchievementGroup {
    id: root

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    container: rows

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.titleText
            font: Theme.heading
        }

        Column {
            id: rows

            Layout.fillWidth: true
            spacing: 8

            ViewTemplate {
                UIAchievementLayout {}
            }
        }

        Label {
            Layout.fillWidth: true
            visible: root.count === 0
            text: qsTrId("TXT_ACHIEVEMENT_ALL_DONE")
            font: Theme.body
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
