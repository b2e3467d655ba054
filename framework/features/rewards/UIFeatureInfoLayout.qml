import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features

// Wraps a feature's entry: hidden or dimmed with a padlock while the feature is locked.
UIFeatureInfo {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: Math.max(holder.childrenRect.height, lock.implicitHeight)
    uiNode: holder
    lockNode: lock

    Item {
        id: holder

        anchors.fill: parent
        opacity: root.locked ? Theme.disabledOpacity : 1
    }

    RowLayout {
        id: lock

        objectName: "lockNode"
        anchors.centerIn: parent
        spacing: 4

        Icon {
            name: "lock"
            color: Theme.secondaryText
        }

        Label {
            objectName: "lockDescriptionText"
            text: root.lockDescriptionText
            font: Theme.caption
            color: Theme.secondaryText
        }
    }
}
