import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

// The voice settings: three rows of choices, and a sample to listen to.
BotChatOptionPopup {
    id: root

    component Choices: ColumnLayout {
        id: choices

        required property string title
        required property var options
        required property int selected
        property var label: text => text

        signal chosen(int index)

        Layout.fillWidth: true
        spacing: 4

        Label {
            text: choices.title
            font: Theme.captionStrong
            color: Theme.secondaryText
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: choices.options

                Chip {
                    required property string modelData
                    required property int index

                    objectName: "choice_" + modelData
                    text: choices.label(modelData)
                    selected: index === choices.selected
                    onClicked: choices.chosen(index)
                }
            }
        }
    }

    PopupSheet {
        popup: root
        title: qsTrId("TXT_VOICE_SETTINGS_TITLE")

        Choices {
            objectName: "dropdownLanguage"
            title: qsTrId("TXT_VOICE_LANGUAGE")
            options: root.languages
            selected: root.languageIndex
            onChosen: index => root.OnChangeLanguageSpeech(index)
        }

        Choices {
            objectName: "dropdownGender"
            title: qsTrId("TXT_VOICE_GENDER")
            options: root.genders
            selected: root.genderIndex
            label: text => text === "FEMALE" ? qsTrId("TXT_VOICE_FEMALE")
                                             : text === "MALE" ? qsTrId("TXT_VOICE_MALE") : text
            onChosen: index => root.OnChangeGenderSpeech(index)
        }

        Choices {
            objectName: "dropdownVoiceName"
            title: qsTrId("TXT_VOICE_NAME")
            options: root.voiceNames
            selected: root.voiceNameIndex
            // "en-US-Neural2-C" is the voice C.
            label: text => qsTrId("TXT_VOICE_LETTER").arg(text.slice(text.lastIndexOf("-") + 1))
            onChosen: index => root.OnChangeVoiceNameSpeech(index)
        }

        Button {
            objectName: root.previewing ? "btnStopSpeech" : "btnPreviewSpeech"
            Layout.fillWidth: true
            Layout.topMargin: 8
            kind: root.previewing ? Button.Secondary : Button.Primary
            iconName: root.previewing ? "stop" : "play_arrow"
            text: root.previewing ? qsTrId("TXT_VOICE_STOP_SAMPLE") : qsTrId("TXT_VOICE_PLAY_SAMPLE")
            onClicked: root.previewing ? root.OnClickButtonStopSpeech() : root.OnClickButtonPreviewSpeech()
        }
    }
}
