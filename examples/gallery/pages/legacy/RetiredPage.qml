import QtQuick
import QtQuick.Layouts
import Vela.Common
import Vela.Controls
import Vela.Gallery
import Vela.Legacy

GalleryPage {
    title: qsTrId("TXT_GALLERY_RETIRED")
    summary: qsTrId("TXT_GALLERY_RETIRED_SUMMARY")
    iconName: "inventory_2"
    section: GalleryPage.Legacy

    ScrollColumn {
        RetiredDemo {
            id: demo

            visible: false
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_AVATAR")
            note: qsTrId("TXT_GALLERY_RETIRED_AVATAR_NOTE")

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                UploadImage {
                    id: olderAvatar

                    objectName: "olderAvatar"
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64

                    Pressable {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.raised
                        text: qsTrId("TXT_GALLERY_RETIRED_AVATAR")
                        onClicked: olderAvatar.LoadImage()

                        Icon {
                            anchors.centerIn: parent
                            visible: !olderAvatar.hasPicture
                            name: "person"
                            color: Theme.secondaryText
                        }

                        Picture {
                            id: avatarPicture

                            objectName: "olderAvatarPicture"
                            anchors.fill: parent
                            radius: width / 2
                            visible: olderAvatar.hasPicture
                            image: olderAvatar.picture
                        }
                    }
                }

                Button {
                    objectName: "keepAvatarButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: qsTrId("TXT_GALLERY_RETIRED_AVATAR_KEEP")
                    onClicked: {
                        demo.KeepSampleAvatar();
                        // It reads the file each time it is shown.
                        olderAvatar.visible = false;
                        olderAvatar.visible = true;
                    }
                }
            }

            UIImageToImage {
                visible: false
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_T2I")
            note: qsTrId("TXT_GALLERY_RETIRED_T2I_NOTE")

            TextToImage2Layout {
                objectName: "textToImage2"
                Layout.fillWidth: true
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_T2I_V2")
            note: qsTrId("TXT_GALLERY_RETIRED_T2I_V2_NOTE")

            TextToImageV2Layout {
                objectName: "textToImageV2"
                Layout.fillWidth: true
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_I2I_V2")
            note: qsTrId("TXT_GALLERY_RETIRED_I2I_V2_NOTE")

            Img2ImgV2Layout {
                objectName: "img2ImgV2"
                Layout.fillWidth: true
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_GAME")
            note: qsTrId("TXT_GALLERY_RETIRED_GAME_NOTE")

            FXGroupLayout {
                objectName: "fxGroup"
                Layout.fillWidth: true
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: ["OnAttackSuccess", "OnAttackFail", "OnExitAttack", "OnStealDone", "OnExitSteal"]

                    Chip {
                        required property string modelData

                        objectName: modelData
                        text: modelData
                        onClicked: demo.Notify(modelData)
                    }
                }
            }

            MCLayout {
                id: mc

                objectName: "mc"
                Layout.fillWidth: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Button {
                    objectName: "mcShow"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: qsTrId("TXT_GALLERY_RETIRED_MC_TALK")
                    onClicked: {
                        mc.Show();
                        mc.Talk(qsTrId("TXT_GALLERY_RETIRED_MC_LINE"), 2);
                    }
                }

                Button {
                    objectName: "mcHide"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: qsTrId("TXT_GALLERY_RETIRED_MC_HIDE")
                    onClicked: mc.Hide()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                ShovelCollectionPanelLayout {
                    id: shovels
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "shovelButton"
                    kind: Button.Secondary
                    text: qsTrId("TXT_GALLERY_RETIRED_SHOVELS")
                    onClicked: shovels.RefeshShovelCollected(2)
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_RETIRED_LEADERBOARD")
            note: qsTrId("TXT_GALLERY_RETIRED_LEADERBOARD_NOTE")

            SocialLeaderboardTabLayout {
                objectName: "leaderboardTab"
                Layout.fillWidth: true
            }
        }
    }
}
