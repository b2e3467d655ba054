import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Chat

InteractionsPopup {
    id: root

    chips: roles
    roleIds: [qsTrId("TXT_COMPANION_ROLE_FRIEND"), qsTrId("TXT_COMPANION_ROLE_BEST_FRIEND"),
        qsTrId("TXT_COMPANION_ROLE_PARTNER"), qsTrId("TXT_COMPANION_ROLE_MENTOR"),
        qsTrId("TXT_COMPANION_ROLE_PEN_PAL"), qsTrId("TXT_COMPANION_ROLE_TRAVEL")]

    ChoiceSheet {
        popup: root
        title: qsTrId("TXT_COMPANION_INTERACTIONS")
        question: qsTrId("TXT_COMPANION_INTERACTIONS_QUESTION")
        onSaved: root.SaveOnClick()

        chips: UITextHandlerLayout {
            id: roles

            Layout.fillWidth: true
            singleChoice: true
        }
    }
}
