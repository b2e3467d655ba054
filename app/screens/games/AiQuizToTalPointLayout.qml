import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The totals of a quiz.
AiQuizToTalPointPopup {
    id: root

    component Total: ColumnLayout {
        property alias value: number.text
        property alias caption: label.text
        property alias valueName: number.objectName
        property color tint: Theme.text

        spacing: 2

        Label {
            id: number

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font: Theme.title
            color: parent.tint
        }

        Label {
            id: label

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            // One word each, which shrinks rather than breaks on a narrow screen.
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            font: Theme.caption
            color: Theme.secondaryText
        }
    }

    PopupCard {
        popup: root
        title: qsTrId("TXT_QUIZ_TOTAL_TITLE")
        spacing: 16

        Label {
            objectName: "textCorrectRate"
            Layout.fillWidth: true
            text: root.textCorrectRate
            font: Theme.display
            color: Theme.accentText
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.fillWidth: true

            Total {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                valueName: "textToTal"
                value: root.textToTal
                caption: qsTrId("TXT_QUIZ_TOTAL_QUESTIONS")
            }

            Total {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                valueName: "textCorrect"
                value: root.textCorrect
                caption: qsTrId("TXT_QUIZ_TOTAL_CORRECT")
                tint: Theme.success
            }

            Total {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                valueName: "textWrong"
                value: root.textWrong
                caption: qsTrId("TXT_QUIZ_TOTAL_WRONG")
                tint: Theme.error
            }

            Total {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                valueName: "textUseHelp"
                value: root.textUseHelp
                caption: qsTrId("TXT_QUIZ_TOTAL_HINTS")
            }
        }

        Button {
            objectName: "buttonPlayAgain"
            Layout.fillWidth: true
            text: qsTrId("TXT_QUIZ_TOTAL_AGAIN")
            onClicked: root.Hide()
        }
    }
}
