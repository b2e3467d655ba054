import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Desktop

TestAccountSheet {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_TEST_ACCOUNT_TITLE").arg(root.provider)

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_TEST_ACCOUNT_HINT").arg(root.provider)
            color: Theme.secondaryText
        }

        Repeater {
            model: root.accounts

            Pressable {
                id: row

                required property var modelData

                objectName: modelData.id
                Layout.fillWidth: true
                padding: 12
                borderColor: Theme.outline
                text: modelData.name
                onClicked: root.Choose(modelData.id)

                contentItem: RowLayout {
                    spacing: 12

                    Icon {
                        name: "account_circle"
                        size: 36
                        color: Theme.accentText
                    }

                    ColumnLayout {
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: row.text
                            font: Theme.bodyStrong
                        }

                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.email
                            font: Theme.caption
                            color: Theme.secondaryText
                        }
                    }
                }
            }
        }

        Button {
            objectName: "cancelButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: qsTrId("TXT_TEST_ACCOUNT_CANCEL")
            onClicked: root.Hide()
        }
    }
}
