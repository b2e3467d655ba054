import QtQuick
import Vela.Chat

InForBotManager {
    implicitHeight: group.implicitHeight
    groupText: group

    GroupTextHandlerLayout {
        id: group

        width: parent.width
        locked: true
    }
}
