import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Screens
import Vela.Ui

// The account tab: the user, their plan and credit, their sign-in, the settings and the ways out.
UIUserInfoTabItem {
    id: root

    readonly property var planColours: [Theme.accent, Theme.premium, Theme.success, Theme.accent]

    ScrollColumn {
        id: pageInfo

        objectName: "pageInfo"
        anchors.fill: parent
        visible: root.page === UIUserInfoTabItem.PageInfo
        spacing: 16

        Card {
            Layout.fillWidth: true

            RowLayout {
                width: parent.width
                spacing: 12

                UIUserAvatarLayout {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                }

                // Each button sits beside what it acts on, which leaves the id room for itself
                // in a narrow card.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        UIUserNameLayout {
                            Layout.fillWidth: true
                            font: Theme.heading
                            // Kept in the row while hidden, so that the card does not jump.
                            opacity: root.userShown ? 1 : 0
                        }

                        IconButton {
                            objectName: "btnUserSettings"
                            iconName: "edit"
                            iconColor: Theme.accentText
                            text: qsTrId("TXT_ACCOUNT_EDIT")
                            onClicked: root.OnButtonUserSettingsClicked()
                        }
                    }

                    // Anchored rather than laid out in a row, so that the row grows with the id
                    // when it wraps: a row layout learns the wrapped height only at its next pass.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(userId.implicitHeight, copyId.implicitHeight)

                        Label {
                            id: userId

                            objectName: "txtUserId"
                            anchors.left: parent.left
                            anchors.right: copyId.left
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.txtUserId
                            font: Theme.caption
                            color: Theme.secondaryText
                            // The copy button beside it takes the whole id; on a narrow card
                            // the short form goes on below "User ID:".
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }

                        IconButton {
                            id: copyId

                            objectName: "btnCopyId"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            iconName: "content_copy"
                            iconColor: Theme.secondaryText
                            text: qsTrId("TXT_ACCOUNT_COPY_ID")
                            onClicked: root.OnButtonCopyIdClicked()
                        }
                    }
                }
            }
        }

        Card {
            objectName: "ImageFrameSub"
            Layout.fillWidth: true
            border.width: root.subscribed ? 2 : 1
            border.color: root.subscribed && root.framePlan >= 0 ? root.planColours[root.framePlan] : Theme.outline

            ColumnLayout {
                width: parent.width
                spacing: 8

                RowLayout {
                    objectName: "HaveSubSubscription"
                    visible: root.planKnown && root.subscribed
                    spacing: 12

                    Icon {
                        name: "workspace_premium"
                        color: Theme.premium
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            objectName: "txtSubPlan"
                            Layout.fillWidth: true
                            text: root.txtSubPlan
                            font: Theme.heading
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Label {
                                text: qsTrId("TXT_ACCOUNT_PLAN_CREDITS")
                                font: Theme.caption
                                color: Theme.secondaryText
                            }

                            Label {
                                objectName: "txtSubCredit"
                                Layout.fillWidth: true
                                text: root.txtSubCredit
                                font: Theme.captionStrong
                                color: Theme.secondaryText
                            }
                        }
                    }
                }

                // Until the plan of the user signed in now is known.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Theme.touchTarget
                    visible: !root.planKnown

                    Spinner {
                        anchors.centerIn: parent
                        visible: root.planComing
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.planComing
                        text: root.txtSubPlan
                        color: Theme.secondaryText
                    }
                }

                GridLayout {
                    objectName: "NotSubSubscription"
                    Layout.fillWidth: true
                    visible: root.planKnown && !root.subscribed
                    columns: noPlan.implicitWidth + getPremium.implicitWidth + columnSpacing <= width ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 8

                    Label {
                        id: noPlan

                        Layout.fillWidth: true
                        text: qsTrId("TXT_ACCOUNT_NO_PLAN")
                        color: Theme.secondaryText
                    }

                    UIButtonBuyCreditsLayout {
                        id: getPremium

                        Layout.fillWidth: parent.columns === 1
                    }
                }

                RowLayout {
                    spacing: 8
                    opacity: root.userShown ? 1 : 0

                    Icon {
                        name: "stars"
                        size: 20
                        color: Theme.premium
                    }

                    UITokenCreditsLayout {
                        objectName: "txtCredits"
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width
                spacing: 8

                Label {
                    objectName: "objEmailLinking"
                    Layout.fillWidth: true
                    visible: !root.anonymous && root.txtEmailLinking !== ""
                    text: qsTrId("TXT_ACCOUNT_SIGNED_IN_AS").arg(root.txtEmailLinking)
                    color: Theme.secondaryText
                }

                Label {
                    Layout.fillWidth: true
                    visible: root.anonymous
                    text: qsTrId("TXT_ACCOUNT_GUEST")
                    color: Theme.secondaryText
                }

                GridLayout {
                    objectName: "objLogin"
                    Layout.fillWidth: true
                    visible: root.anonymous
                    // Side by side where both labels fit, one above the other on a narrow screen.
                    columns: login.implicitWidth + link.implicitWidth + columnSpacing <= width ? 2 : 1
                    columnSpacing: 8
                    rowSpacing: 8

                    UIButtonLoginLayout {
                        id: login

                        Layout.fillWidth: true
                    }

                    UIButtonLinkAccountLayout {
                        id: link

                        objectName: "objButtonLinkAccount"
                        Layout.fillWidth: true
                    }
                }

                UIButtonLogoutLayout {
                    objectName: "objLogout"
                    Layout.fillWidth: true
                    visible: !root.anonymous
                }
            }
        }

        Card {
            Layout.fillWidth: true
            padding: 8

            ColumnLayout {
                width: parent.width
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    Layout.rightMargin: 8
                    spacing: 12

                    Icon {
                        name: "dark_mode"
                        color: Theme.accentText
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("TXT_ACCOUNT_THEME")
                    }

                    UITransferThemeToggleLayout {}
                }

                UIShowSettingButtonLayout {
                    Layout.fillWidth: true
                }

                AccountRow {
                    objectName: "btnDeleteChannel"
                    iconName: "person_remove"
                    iconColor: Theme.error
                    text: qsTrId("TXT_ACCOUNT_DELETE")
                    onClicked: root.OnButtonDeleteChannelClicked()
                }
            }
        }

        Label {
            objectName: "objCheat"
            Layout.fillWidth: true
            visible: root.cheatVisible
            text: qsTrId("TXT_ACCOUNT_CHEATS")
            font: Theme.caption
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }

        UIPolicyTouHyperlinkLayout {
            Layout.alignment: Qt.AlignHCenter
        }

        UIVersionLayout {
            Layout.alignment: Qt.AlignHCenter
        }
    }

    UIUserSettingsLayout {
        objectName: "pageUserSettings"
        anchors.fill: parent
        visible: root.page === UIUserInfoTabItem.PageUserSettings
        uIUser: root
    }

    ScrollColumn {
        objectName: "pageDeleteChannel"
        anchors.fill: parent
        visible: root.page === UIUserInfoTabItem.PageDeleteChannel
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_DELETE")
            font: Theme.heading
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_ACCOUNT_DELETE_TEXT")
            color: Theme.secondaryText
        }

        UIDeleteAccountButtonLayout {
            Layout.fillWidth: true
        }

        Button {
            objectName: "deleteBackButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: qsTrId("TXT_CONTROL_BACK")
            onClicked: root.BackToMainSetting()
        }
    }
}
