import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

RoleBotSelector {
    id: root

    objectName: "roleBotSelector"

    RowLayout {
        id: bar

        width: parent.width
        height: 52
        spacing: 0

        UIBotCaterogyOSA {
            Layout.fillWidth: true
            selector: root
        }

        IconButton {
            objectName: "closeButton"
            Layout.rightMargin: 4
            visible: root.closeVisible
            iconName: "close"
            text: qsTrId("TXT_CONTROL_CLOSE")
            onClicked: root.OnHide()
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: bar.height

        UIRoleCategoryAll {
            anchors.fill: parent
            visible: root.currentFocus < 0 && count > 0
            selector: root
        }

        UIContentSpecific {
            anchors.fill: parent
            visible: root.currentFocus >= 0
            selector: root
        }

        Placeholder {
            readonly property bool failed: root.status === RoleBotSelector.Failed

            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            visible: failed || (root.status === RoleBotSelector.Loaded && root.categories.length === 0)
            iconName: failed ? "cloud_off" : "people"
            title: failed ? qsTrId("TXT_BOTS_FAILED") : qsTrId("TXT_BOTS_EMPTY")
            message: failed ? root.failureText : ""
            actionText: failed ? qsTrId("TXT_CHAT_TRY_AGAIN") : ""
            onActionClicked: root.Retry()
        }
    }
}
