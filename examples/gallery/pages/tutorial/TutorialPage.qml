import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery
import Vela.Ui

GalleryPage {
    title: qsTrId("TXT_GALLERY_TUTORIAL")
    summary: qsTrId("TXT_GALLERY_TUTORIAL_SUMMARY")
    iconName: "school"
    section: GalleryPage.Tutorials

    ScrollColumn {
        id: page

        property int pulls: 0

        DemoCard {
            title: qsTrId("TXT_GALLERY_TUTORIAL_PLAY")
            note: qsTrId("TXT_GALLERY_TUTORIAL_PLAY_NOTE")

            RowLayout {
                DemoButton {
                    objectName: "startTour"
                    kind: Button.Primary
                    text: qsTrId("TXT_GALLERY_TUTORIAL_TOUR")
                    onClicked: tour.TriggerUpdate()

                    UITutorialTrigger {
                        id: tour

                        tutorialId: 9601
                    }
                }

                DemoButton {
                    objectName: "startHint"
                    text: qsTrId("TXT_GALLERY_TUTORIAL_HINT")
                    onClicked: hint.TriggerUpdate()

                    UITutorialTrigger {
                        id: hint

                        tutorialId: 9602
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_TUTORIAL_DECK")
            note: qsTrId("TXT_GALLERY_TUTORIAL_DECK_NOTE").arg(page.pulls)

            RowLayout {
                DemoButton {
                    objectName: "anchorButton"
                    iconName: "anchor"
                    text: qsTrId("TXT_GALLERY_TUTORIAL_ANCHOR")

                    UITutorialStepFocus {
                        anchors.fill: parent
                        button: parent
                        tutorialStepIds: [9612]
                    }
                }

                DemoButton {
                    objectName: "sailButton"
                    iconName: "sailing"
                    text: qsTrId("TXT_GALLERY_TUTORIAL_SAIL")
                    onClicked: page.pulls++

                    UITutorialStepFocus {
                        anchors.fill: parent
                        button: parent
                        tutorialStepIds: [9613, 9621]
                    }

                    TutorialHandler {
                        TutorialStepHandler {
                            tutorialStep: 9611
                            onEnter: page.pulls = 0
                        }
                    }
                }
            }
        }

        DemoCard {
            title: qsTrId("TXT_GALLERY_TUTORIAL_CHEATS")
            note: qsTrId("TXT_GALLERY_TUTORIAL_CHEATS_NOTE")

            Switch {
                objectName: "showCheats"
                text: qsTrId("TXT_GALLERY_TUTORIAL_CHEATS")
                onClicked: {
                    on = !on;
                    for (const cheat of [replay, skip, coins, action, battle, stat])
                        cheat.visible = on;
                }
            }

            CheatTutorialLayout {
                id: replay

                Layout.fillWidth: true
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                CheatSkipButtonLayout { id: skip }
                CheatCurrencyBtnLayout { id: coins; currencyName: "Coin" }
                CheatActionButtonLayout { id: action }
                CheatBattleButtonLayout { id: battle }
                CheatUserStatButtonLayout { id: stat }
            }
        }
    }
}
