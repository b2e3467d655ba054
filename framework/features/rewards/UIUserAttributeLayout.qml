import QtQuick
import Vela.Controls
import Vela.Features

UIUserAttribute {
    id: root

    property alias font: attributeText.font

    implicitWidth: attributeText.implicitWidth
    implicitHeight: attributeText.implicitHeight

    Label {
        id: attributeText

        objectName: "target"
        text: root.target
        font: Theme.bodyStrong
    }
}
