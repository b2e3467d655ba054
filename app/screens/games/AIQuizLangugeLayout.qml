import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls
import Vela.Screens

// The languages that the questions can be written in.
AIQuizLangugePopup {
    id: root

    uITextHandler: languages

    PopupSheet {
        popup: root
        title: qsTrId("TXT_QUIZ_LANGUAGE_TITLE")

        Label {
            Layout.fillWidth: true
            text: qsTrId("TXT_QUIZ_LANGUAGE_SUMMARY")
            color: Theme.secondaryText
        }

        UITextHandlerLayout {
            id: languages

            objectName: "languages"
            Layout.fillWidth: true
            Layout.topMargin: 8
            singleChoice: true
        }
    }
}
