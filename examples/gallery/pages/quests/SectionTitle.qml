import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// A heading of the quest page, with a red dot while one of its rewards waits.
ColumnLayout {
    id: section

    property alias text: heading.text
    property alias note: caption.text
    property int groupId: -1

    Layout.fillWidth: true
    Layout.topMargin: 8
    spacing: 2

    Row {
        spacing: 6

        Label {
            id: heading

            font: Theme.title
        }

        UINotifyLayout {
            objectName: "notify" + section.groupId
            anchors.top: parent.top
            notify: UINotify.QuestGroup
            questGroupId: section.groupId
        }
    }

    Label {
        id: caption

        Layout.fillWidth: true
        visible: text !== ""
        font: Theme.caption
        color: Theme.secondaryText
        wrapMode: Text.Wrap
    }
}
