import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Gallery

GalleryPage {
    title: qsTrId("TXT_GALLERY_SOUNDS")
    summary: qsTrId("TXT_GALLERY_SOUNDS_SUMMARY")
    iconName: "music_note"
    section: GalleryPage.Scene

    ScrollColumn {
        DemoCard {
            title: qsTrId("TXT_GALLERY_SOUNDS_EFFECTS")
            note: qsTrId("TXT_GALLERY_SOUNDS_EFFECTS_NOTE")

            RowLayout {
                Repeater {
                    model: ["Click", "Coin", "Reward"]

                    DemoButton {
                        id: effect

                        required property string modelData

                        objectName: "play" + modelData
                        text: modelData
                        onClicked: player.Play()

                        SoundyPlayer {
                            id: player

                            soundyData.soundName: effect.modelData
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_WIDGET_MUSIC")
            note: qsTrId("TXT_GALLERY_SOUNDS_MUSIC_NOTE")

            RowLayout {
                DemoButton {
                    objectName: "playMusic"
                    iconName: "play_arrow"
                    text: qsTrId("TXT_GALLERY_SOUNDS_PLAY")
                    onClicked: music.Play()
                }

                DemoButton {
                    objectName: "stopMusic"
                    iconName: "stop"
                    text: qsTrId("TXT_GALLERY_SOUNDS_STOP")
                    onClicked: music.Stop(true)
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_WIDGET_HAPTIC")
            note: qsTrId("TXT_GALLERY_SOUNDS_HAPTIC_NOTE")

            DemoButton {
                objectName: "playHaptic"
                iconName: "vibration"
                text: qsTrId("TXT_GALLERY_SOUNDS_PLAY")
                onClicked: haptic.Play()
            }
        }

        MusicPlayer {
            id: music

            playOnStart: false
            musicData.databaseName: "Music"
            musicData.soundName: "Calm"
        }

        HapticSource {
            id: haptic

            type: HapticSource.Success
        }
    }
}
