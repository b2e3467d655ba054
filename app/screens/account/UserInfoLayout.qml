import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

UserInfoPopup {
    id: root

    PopupCard {
        popup: root
        title: qsTrId("TXT_ACCOUNT_TITLE")

        RowLayout {
            spacing: 12

            UIUserAvatarLayout {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                UIUserNameLayout {
                    Layout.fillWidth: true
                    font: Theme.heading
                }

                Label {
                    objectName: "txtUserId"
                    Layout.fillWidth: true
                    text: root.txtUserId
                    font: Theme.caption
                    color: Theme.secondaryText
                }
            }

            IconButton {
                objectName: "btnCopyId"
                iconName: "content_copy"
                iconColor: Theme.secondaryText
                text: qsTrId("TXT_ACCOUNT_COPY_ID")
                onClicked: root.OnButtonCopyIdClicked()
            }
        }

        Label {
            objectName: "txtHasSub"
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_HAS_PLAN").arg(root.txtHasSub)
        }

        Label {
            objectName: "txtSubPlan"
            Layout.fillWidth: true
            visible: root.txtSubPlan !== ""
            text: root.txtSubPlan
            font: Theme.heading
            color: Theme.premium
        }
    }
}
