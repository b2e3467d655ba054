import QtQuick
import Vela.Chat
import Vela.Controls

// The user's companions, above the button that makes another.
Item {
    id: page

    required property AILoversManager tab

    ListView {
        id: rows

        objectName: "companionList"
        anchors.fill: parent
        anchors.bottomMargin: create.height + 20
        model: page.tab.companions
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        clip: true

        ScrollBar.vertical: ScrollBar {}

        header: Column {
            objectName: "companionListTitle"
            width: rows.width
            padding: Theme.margin
            bottomPadding: 6
            spacing: 4

            Label {
                width: parent.width - 2 * Theme.margin
                text: qsTrId("TXT_COMPANION_TITLE")
                font: Theme.title
            }

            Label {
                width: parent.width - 2 * Theme.margin
                text: qsTrId("TXT_COMPANION_SUMMARY")
                color: Theme.secondaryText
            }
        }

        delegate: Item {
            id: slot

            required property var modelData

            width: rows.width
            height: row.height

            UILoverItem {
                id: row

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                companion: slot.modelData
                onClicked: page.tab.SelectAiLover(companion.botId)
            }
        }
    }

    Placeholder {
        readonly property bool failed: page.tab.listStatus === AILoversManager.Failed

        anchors.centerIn: rows
        width: parent.width - 4 * Theme.margin
        visible: rows.count === 0
        loading: page.tab.listStatus === AILoversManager.Loading
        iconName: failed ? "cloud_off" : "favorite"
        title: loading ? "" : failed ? qsTrId("TXT_COMPANION_FAILED") : qsTrId("TXT_COMPANION_EMPTY")
        message: failed ? page.tab.failureText : ""
        actionText: failed ? qsTrId("TXT_CHAT_TRY_AGAIN") : ""
        onActionClicked: page.tab.ResetAiLover()
    }

    PageAction {
        id: create

        objectName: "createAiButton"
        iconName: "add"
        text: qsTrId("TXT_COMPANION_CREATE")
        onClicked: page.tab.CreateBotButtonOnclick()
    }
}
