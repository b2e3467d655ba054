import QtQuick
import QtQuick.Layouts
import Vela.Controls

// What a list or picture shows while it is loading, empty or has failed.
ColumnLayout {
    id: placeholder

    property bool loading: false
    property string iconName
    property string title
    property string message
    // With a text, there is a button, such as "Try again".
    property string actionText

    signal actionClicked

    spacing: 8

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 8
        implicitWidth: 72
        implicitHeight: 72
        radius: 36
        color: placeholder.loading ? "transparent" : Theme.accentSoft

        Icon {
            anchors.centerIn: parent
            visible: !placeholder.loading
            name: placeholder.iconName
            size: 32
            color: Theme.accentText
        }

        Spinner {
            anchors.centerIn: parent
            visible: placeholder.loading
        }
    }

    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: placeholder.title
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: placeholder.message
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        objectName: "placeholderAction"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        visible: text !== "" && !placeholder.loading
        kind: Button.Secondary
        text: placeholder.actionText
        onClicked: placeholder.actionClicked()
    }
}
