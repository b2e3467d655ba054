import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Chat

HobbiesPopup {
    id: root

    groupText: group

    ChoiceSheet {
        popup: root
        title: qsTrId("TXT_COMPANION_HOBBIES")
        question: qsTrId("TXT_COMPANION_HOBBIES_QUESTION")
        onSaved: root.SaveOnClick()

        chips: GroupTextHandlerLayout {
            id: group

            Layout.fillWidth: true
        }
    }
}
