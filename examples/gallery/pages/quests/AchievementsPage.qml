import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_ACHIEVEMENTS")
    summary: qsTrId("TXT_GALLERY_ACHIEVEMENTS_SUMMARY")
    iconName: "emoji_events"
    section: GalleryPage.Features

    ScrollColumn {
        Card {
            Layout.fillWidth: true
            padding: 12

            RowLayout {
                width: parent.width
                spacing: 12

                Rectangle {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 24
                    color: Theme.accentSoft

                    Icon {
                        anchors.centerIn: parent
                        name: "person"
                        color: Theme.accentText
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("TXT_GALLERY_ACHIEVEMENTS_CAPTAIN")
                        font: Theme.heading
                    }

                    UIUserAttributeLayout {
                        objectName: "userName"
                        Layout.fillWidth: true
                        visible: target !== ""
                        attribute: 678389507
                        font: Theme.body
                    }

                    UIProfileIDLayout {
                        objectName: "profileId"
                    }

                    UIUnlockInfoLayout {
                        objectName: "nextTitle"
                        Layout.fillWidth: true
                        prefix: "TXT_GALLERY_ACHIEVEMENTS_NEXT"
                        suffix: "TXT_GALLERY_ACHIEVEMENTS_NEXT_STARS"
                        Component.onCompleted: SetUnlockId(8385)
                    }
                }

                Row {
                    spacing: 4

                    Icon {
                        name: "emoji_events"
                        color: Theme.premium
                    }

                    UINotifyLayout {
                        objectName: "achievementNotify"
                        notify: UINotify.Achievement
                        achievementGroupId: 8350
                    }
                }
            }
        }

        RowLayout {
            spacing: 8

            CounterPill { currencyId: 1002; picture: "coin" }
            CounterPill { currencyId: 1004; picture: "diamond" }
            CounterPill { statId: 9501; picture: "star" }
        }

        PlayBar {}

        UIAchievementGroupLayout {
            objectName: "milestones"
            groupId: 8350
        }
    }
}
