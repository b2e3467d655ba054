import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

UIBattlePassProgress {
    id: root

    implicitHeight: column.implicitHeight
    progress: bar
    requireTerm: "TXT_PASS_REQUIRE"

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        Label {
            objectName: "levelText"
            text: qsTrId("TXT_PASS_LEVEL").arg(root.levelText)
            font: Theme.title
        }

        UIProgressLayout {
            id: bar

            Layout.fillWidth: true
            fillColor: Theme.premium
            percentVisible: false
        }

        Label {
            objectName: "requireText"
            Layout.fillWidth: true
            text: root.requireText
            font: Theme.caption
            color: Theme.secondaryText
        }
    }
}
