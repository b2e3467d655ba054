import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Engine

// What PopupCard and PopupSheet share: the dimmed page, and a surface with a title, a close
// button and a column of content that scrolls when it does not fit.
Item {
    id: frame

    required property UIPopup popup
    default property alias content: body.content
    property alias spacing: body.spacing
    property string title
    property bool closeVisible: popup.dismissible
    readonly property alias surface: surface
    // How far the surface's colour reaches below it, to square off a sheet's lower corners.
    property real overhang: 0

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: frame.popup.openness

        InputBlocker {
            onClicked: frame.popup.RequestClose()
        }
    }

    Item {
        id: surface

        implicitHeight: column.implicitHeight

        Accessible.role: Accessible.Dialog
        Accessible.name: frame.title

        Rectangle {
            width: parent.width
            height: parent.height + frame.overhang
            radius: Theme.sheetRadius
            color: Theme.surface
            border.color: Theme.outline

            InputBlocker {}
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 0

            RowLayout {
                id: header

                Layout.fillHeight: false
                Layout.topMargin: 8
                Layout.leftMargin: 20
                Layout.rightMargin: frame.closeVisible ? 8 : 20
                visible: frame.title !== "" || frame.closeVisible

                Label {
                    objectName: "popupTitle"
                    Layout.fillWidth: true
                    Layout.minimumHeight: Theme.touchTarget
                    text: frame.title
                    font: Theme.heading
                    verticalAlignment: Text.AlignVCenter
                }

                IconButton {
                    objectName: "closeButton"
                    visible: frame.closeVisible
                    iconName: "close"
                    iconColor: Theme.secondaryText
                    text: qsTrId("TXT_CONTROL_CLOSE")
                    onClicked: frame.popup.RequestClose()
                }
            }

            ScrollColumn {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 20
                topPadding: header.visible ? 4 : padding
            }
        }
    }
}
