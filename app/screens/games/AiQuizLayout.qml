import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Common
import Vela.Controls
import Vela.Engine
import Vela.Core
import Vela.Screens

// The quiz's screen, as the host of the mini games shows it.
MiniGame {
    id: game

    SoundManager {
        bgSound: music

        SoundyPlayer {
            id: music

            soundyData.databaseName: "Music"
            soundyData.soundName: "Quiz"
        }
    }

    AiQuizManager {
        id: root

        objectName: "aiQuiz"
        anchors.fill: parent
        ingame: ingame
        topickHander: topics
        textTopicYourSubject: [part0, part1, part2, part3, part4]

        // Header: leave, title, coins and settings.
        RowLayout {
            id: header

            width: parent.width
            height: 56
            spacing: 4

            IconButton {
                objectName: "ButtonGoMain"
                Layout.leftMargin: 4
                iconName: "arrow_back"
                text: qsTrId("TXT_QUIZ_LEAVE")
                onClicked: root.GoHome()
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("TXT_QUIZ_TITLE")
                font: Theme.heading
            }

            Rectangle {
                implicitWidth: coinRow.implicitWidth + 20
                implicitHeight: 32
                radius: 16
                color: Qt.alpha(Theme.premium, 0.16)

                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("TXT_QUIZ_COINS").arg(root.coins)

                RowLayout {
                    id: coinRow

                    anchors.centerIn: parent
                    spacing: 4

                    Image {
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        source: "qrc:/assets/images/rewards/coin.svg"
                        sourceSize: Qt.size(36, 36)
                    }

                    Label {
                        objectName: "textCoins"
                        text: root.coins
                        color: Theme.premium
                        font: Theme.captionStrong
                    }
                }
            }

            IconButton {
                objectName: "ButtonSetting"
                Layout.rightMargin: 4
                iconName: "settings"
                text: qsTrId("TXT_QUIZ_SETTINGS")
                onClicked: root.SetingButtonOnclick()
            }
        }

        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: header.height

            // Home
            ColumnLayout {
                objectName: "HomView"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.maxColumnWidth)
                visible: root.homeView
                spacing: 12

                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    source: "qrc:/assets/images/games/quiz.svg"
                    sourceSize: Qt.size(240, 240)
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_HOME_TITLE")
                    font: Theme.title
                    horizontalAlignment: Text.AlignHCenter
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_HOME")
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                }

                Button {
                    objectName: "ButtonStratGame"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    iconName: "play_arrow"
                    text: qsTrId("TXT_QUIZ_START")
                    onClicked: root.ButtonStratGameOnClick()
                }
            }

            // The subject and the language
            ScrollColumn {
                objectName: "selectTopic"
                anchors.fill: parent
                visible: root.selectTopic
                spacing: 12
                // The subject can be typed as soon as the page opens.
                onVisibleChanged: if (visible) subject.forceActiveFocus()

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_SUBJECT_TITLE")
                    font: Theme.title
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_SUBJECT")
                    color: Theme.secondaryText
                }

                TextField {
                    id: subject

                    objectName: "inputTopic"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("TXT_QUIZ_SUBJECT_HINT")
                    text: root.inputTopic
                    onTextEdited: root.SubjectEdited(text)
                }

                Label {
                    objectName: "subjectLength"
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_SUBJECT_LENGTH").arg(subject.length).arg(root.maxChagaterinput)
                    color: Theme.secondaryText
                    font: Theme.caption
                    horizontalAlignment: Text.AlignRight
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_TOPICS")
                    font: Theme.bodyStrong
                }

                UITextHandlerLayout {
                    id: topics

                    objectName: "topics"
                    Layout.fillWidth: true
                }

                Pressable {
                    objectName: "ButtonLanguge"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    color: Theme.surface
                    borderColor: Theme.outline
                    text: qsTrId("TXT_QUIZ_LANGUAGE")

                    contentItem: RowLayout {
                        spacing: 12

                        Icon {
                            name: "translate"
                            color: Theme.secondaryText
                        }

                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("TXT_QUIZ_LANGUAGE")
                        }

                        Label {
                            objectName: "textLanguge"
                            text: root.textLanguge
                            color: Theme.accentText
                            font: Theme.bodyStrong
                        }

                        Icon {
                            name: "chevron_right"
                            color: Theme.secondaryText
                        }
                    }
                    leftPadding: Theme.margin
                    rightPadding: 8
                    onClicked: root.ButtonLangugeOnclick()
                }

                Button {
                    objectName: "ButtonNextSelectTopic"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: root.textPriceCredit
                    onClicked: root.ButtonNextSelectTopicOnclick()
                }
            }

            // The subject as it will be sent
            ColumnLayout {
                objectName: "YourSubject"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.maxColumnWidth)
                visible: root.yourSubject
                spacing: 16

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("TXT_QUIZ_YOUR_SUBJECT")
                    font: Theme.title
                    horizontalAlignment: Text.AlignHCenter
                }

                // The whole subject is ten characters at most, so one row holds its parts.
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8

                    QuizSubjectChip { id: part0 }
                    QuizSubjectChip { id: part1 }
                    QuizSubjectChip { id: part2 }
                    QuizSubjectChip { id: part3 }
                    QuizSubjectChip { id: part4 }
                }

                Label {
                    objectName: "textTotalTopPic"
                    Layout.fillWidth: true
                    text: root.textTotalTopPic
                    color: Theme.secondaryText
                    font: Theme.heading
                    horizontalAlignment: Text.AlignHCenter
                }

                Spinner {
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            // Waiting for the questions
            Placeholder {
                objectName: "Loading"
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: root.loading || ingame.loading
                loading: true
                title: qsTrId("TXT_QUIZ_LOADING_TITLE")
                message: qsTrId("TXT_QUIZ_LOADING")
            }

            AiQuizInGame {
                id: ingame

                objectName: "Ingame"
                anchors.fill: parent
                visible: false
                aiQuizManager: root
                sizeQuestionText: questionSize
                options: [optionA, optionB, optionC, optionD]

                OutToChangeSizeText {
                    id: questionSize

                    baseFontSize: 22
                    maxSize: 22
                    minSize: 15
                    maxCharacter: 24
                }

                ScrollColumn {
                    anchors.fill: parent
                    spacing: 12

                    Label {
                        objectName: "textLevel"
                        Layout.fillWidth: true
                        text: ingame.levelText
                        color: Theme.secondaryText
                        font: Theme.captionStrong
                    }

                    Rectangle {
                        objectName: "rectQuestionText"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(120, question.implicitHeight + 40)
                        radius: Theme.cardRadius
                        color: Theme.accentSoft

                        transform: Rotation {
                            origin.x: parent ? parent.width / 2 : 0
                            axis { x: 0; y: 1; z: 0 }
                            angle: ingame.questionTurn
                        }

                        Label {
                            id: question

                            objectName: "questionText"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: 20
                            anchors.verticalCenter: parent.verticalCenter
                            text: ingame.questionText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            font.family: Theme.heading.family
                            font.weight: Theme.heading.weight
                            font.pixelSize: questionSize.fontSize
                        }
                    }

                    // The question
                    ColumnLayout {
                        objectName: "FramePlayGame"
                        Layout.fillWidth: true
                        visible: ingame.playFrame
                        spacing: 8

                        OptionAiQuizItemLayout {
                            id: optionA

                            objectName: "optionA"
                            Layout.fillWidth: true
                        }

                        OptionAiQuizItemLayout {
                            id: optionB

                            objectName: "optionB"
                            Layout.fillWidth: true
                        }

                        OptionAiQuizItemLayout {
                            id: optionC

                            objectName: "optionC"
                            Layout.fillWidth: true
                        }

                        OptionAiQuizItemLayout {
                            id: optionD

                            objectName: "optionD"
                            Layout.fillWidth: true
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            spacing: 8

                            QuizHintButton {
                                objectName: "ButtonHint50_50"
                                iconName: "filter_2"
                                caption: qsTrId("TXT_QUIZ_HINT_HALF").arg(ingame.hintPrice)
                                text: qsTrId("TXT_QUIZ_HINT_HALF_NAME")
                                locked: ingame.lockHint50_50
                                onClicked: ingame.UseHint50_50()
                            }

                            QuizHintButton {
                                objectName: "ButtonRemoveOption"
                                iconName: "remove_circle_outline"
                                caption: qsTrId("TXT_QUIZ_HINT_REMOVE")
                                text: qsTrId("TXT_QUIZ_HINT_REMOVE_NAME")
                                locked: ingame.lockRemoveOption
                                onClicked: ingame.UseRemoveQuestion()
                            }

                            QuizHintButton {
                                objectName: "ButtonShowAnsward"
                                iconName: "visibility"
                                caption: qsTrId("TXT_QUIZ_HINT_SHOW")
                                text: qsTrId("TXT_QUIZ_HINT_SHOW_NAME")
                                locked: ingame.lockShowAnsward
                                onClicked: ingame.UseShowAnsward()
                            }
                        }
                    }

                    // The result of the answer
                    Item {
                        objectName: "FrameGetRewwork"
                        Layout.fillWidth: true
                        implicitHeight: 300
                        visible: ingame.resultFrame

                        FireworkLayout {
                            objectName: "FireWork"
                            anchors.fill: parent
                            visible: ingame.win
                        }

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 8

                            Icon {
                                Layout.alignment: Qt.AlignHCenter
                                name: ingame.win ? "check_circle" : "cancel"
                                size: 56
                                color: ingame.win ? Theme.success : Theme.error
                            }

                            Label {
                                objectName: "TextWin"
                                Layout.alignment: Qt.AlignHCenter
                                visible: ingame.win
                                text: qsTrId("TXT_QUIZ_WIN")
                                font: Theme.title
                                color: Theme.success
                            }

                            Label {
                                objectName: "TextFailed"
                                Layout.alignment: Qt.AlignHCenter
                                visible: !ingame.win
                                text: qsTrId("TXT_QUIZ_FAILED")
                                font: Theme.title
                                color: Theme.error
                            }

                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: ingame.win ? qsTrId("TXT_QUIZ_WIN_COIN") : qsTrId("TXT_QUIZ_FAILED_COIN")
                                color: Theme.secondaryText
                            }
                        }
                    }
                }
            }
        }
    }
}
