import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Screens

GalleryPage {
    title: qsTrId("TXT_GALLERY_ACCOUNT")
    summary: qsTrId("TXT_GALLERY_ACCOUNT_SUMMARY")
    iconName: "account_circle"
    section: GalleryPage.App

    ScrollColumn {
        anchors.fill: parent

        AccountDemo {
            id: demo
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNT_INFO")
            note: qsTrId("TXT_GALLERY_ACCOUNT_INFO_NOTE")

            RowLayout {
                DemoButton {
                    objectName: "showUserInfo"
                    text: qsTrId("TXT_GALLERY_ACCOUNT_POPUP")
                    onClicked: demo.ShowUserInfo()
                }

                DemoButton {
                    objectName: "showUserRecord"
                    text: qsTrId("TXT_GALLERY_ACCOUNT_RECORD")
                    onClicked: record.visible = true
                }
            }

            // Each showing asks the backend, which the gallery does not sign in to.
            UserInfoTabLayout {
                id: record

                Layout.fillWidth: true
                visible: false
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNT_AVATARS")
            note: qsTrId("TXT_GALLERY_ACCOUNT_AVATARS_NOTE")

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: [1, 2, 7, 8]

                    AvatarItemLayout {
                        required property int modelData

                        avatarID: modelData
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNT_NAME")

            RowLayout {
                TextField {
                    id: nameField

                    objectName: "nameField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("TXT_ACCOUNT_NAME")
                }

                UIChangeNameButton {
                    id: changeName

                    implicitWidth: nameButton.implicitWidth
                    implicitHeight: nameButton.implicitHeight

                    Button {
                        id: nameButton

                        objectName: "changeNameButton"
                        anchors.fill: parent
                        text: qsTrId("TXT_ACCOUNT_SAVE")
                        onClicked: changeName.OnClick(nameField.text)
                    }
                }
            }

            UIButtonCopyText {
                id: copy

                text: qsTrId("TXT_GALLERY_ACCOUNT_COPY_TEXT")
                implicitWidth: copyButton.implicitWidth
                implicitHeight: copyButton.implicitHeight

                Button {
                    id: copyButton

                    objectName: "copyTextButton"
                    anchors.fill: parent
                    kind: Button.Secondary
                    iconName: "content_copy"
                    text: copy.text
                    onClicked: copy.OnButtonClicked()
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_ACCOUNT_RELOAD")
            note: qsTrId("TXT_GALLERY_ACCOUNT_RELOAD_NOTE")

            DemoButton {
                objectName: "showReload"
                text: qsTrId("TXT_GALLERY_ACCOUNT_RELOAD")
                onClicked: reload.ShowView()
            }

            DemoStage {
                Layout.fillWidth: true
                implicitHeight: 120

                UIReloadView {
                    id: reload

                    objectName: "Reload"
                    name: "Reload"
                    anchors.fill: parent

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.controlRadius
                        color: Theme.background

                        Column {
                            anchors.centerIn: parent
                            spacing: 12

                            Spinner {
                                anchors.horizontalCenter: parent.horizontalCenter
                            }

                            Label {
                                text: qsTrId("TXT_GALLERY_ACCOUNT_RELOADING")
                            }
                        }
                    }
                }
            }
        }
    }
}
