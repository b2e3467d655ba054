import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls
import Vela.Engine
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_ACCOUNTS")
    summary: qsTrId("TXT_GALLERY_ACCOUNTS_SUMMARY")
    iconName: "account_circle"
    section: GalleryPage.Cloud

    ScrollColumn {
        AccountsDemo {
            id: demo

            visible: false
            granted: grantedList
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNTS_SIGN_IN")
            note: qsTrId("TXT_GALLERY_ACCOUNTS_SIGN_IN_NOTE")

            SignInMethods {
                Layout.fillWidth: true
                anonymousOnDevice: true
                onAuthSuccess: UiEvents.raise("Reboot")
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNTS_PASSWORD")
            note: qsTrId("TXT_GALLERY_ACCOUNTS_PASSWORD_NOTE")

            Button {
                objectName: "changePasswordButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                text: qsTrId("TXT_AUTH_CHANGE")
                onClicked: demo.ChangePassword()
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNTS_INVITE")
            note: qsTrId("TXT_GALLERY_ACCOUNTS_INVITE_NOTE")

            Button {
                objectName: "inviteButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                iconName: "share"
                text: qsTrId("TXT_GALLERY_ACCOUNTS_SHARE")
                onClicked: demo.Invite(qsTrId("TXT_GALLERY_ACCOUNTS_INVITE_TEXT"))
            }

            Label {
                objectName: "inviteCount"
                Layout.fillWidth: true
                color: Theme.secondaryText
                text: qsTrId("TXT_GALLERY_ACCOUNTS_INVITED").arg(demo.inviteCount)
            }

            DemoButton {
                objectName: "claimInviteButton"
                visible: demo.rewardWaiting
                text: qsTrId("TXT_GALLERY_ACCOUNTS_CLAIM")
                onClicked: demo.ClaimInviteReward()
            }

            UIConsumedRewardsLayout {
                id: grantedList

                Layout.fillWidth: true
            }
        }
    }
}
