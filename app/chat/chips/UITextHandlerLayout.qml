import QtQuick
import Vela.Chat

UITextHandler {
    id: root

    property bool singleChoice: false
    property bool locked: false

    implicitHeight: flow.implicitHeight
    container: flow

    itemTemplate: UITextItemLayout {
        width: root.width > 0 ? Math.min(implicitWidth, root.width) : implicitWidth
        gap: 8
        isTogle: root.singleChoice
        isLockClick: root.locked
    }

    Flow {
        id: flow

        width: parent.width
    }
}
