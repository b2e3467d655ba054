import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Chat

CharacterPopup {
    id: root

    groupText: group

    ChoiceSheet {
        popup: root
        title: qsTrId("TXT_COMPANION_CHARACTER")
        question: qsTrId("TXT_COMPANION_CHARACTER_QUESTION")
        onSaved: root.SaveOnClick()

        chips: GroupTextHandlerLayout {
            id: group

            Layout.fillWidth: true
        }
    }
}
