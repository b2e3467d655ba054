import QtQuick
import QtQuick.Layouts
import Vela.Controls

// Shown in place of the app when its saved data cannot be opened, so that a person who started it
// from a menu learns what happened, where the file is, and what to do.
Window {
    id: window

    required property string heading
    required property string explanation
    required property string place
    required property string advice

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: Theme.windowMargin
    title: heading

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(window.width, Theme.maxColumnWidth)
        height: window.height
        color: Theme.background

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: 16

                Item {
                    Layout.preferredHeight: 48
                }

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "report_problem"
                    size: 48
                    color: Theme.error
                }

                Label {
                    objectName: "faultHeading"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.title
                    text: window.heading
                }

                Label {
                    objectName: "faultExplanation"
                    Layout.fillWidth: true
                    text: window.explanation
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: placeText.implicitHeight + 24
                    radius: Theme.cardRadius
                    color: Theme.surface
                    border.color: Theme.outline

                    Label {
                        id: placeText

                        objectName: "faultPlace"
                        anchors.fill: parent
                        anchors.margins: 12
                        font: Theme.bodyStrong
                        wrapMode: Text.WrapAnywhere
                        text: window.place
                    }
                }

                Label {
                    objectName: "faultAdvice"
                    Layout.fillWidth: true
                    color: Theme.secondaryText
                    text: window.advice
                }

                Button {
                    objectName: "faultQuit"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: qsTrId("TXT_STORAGE_FAULT_QUIT")
                    Accessible.name: text
                    onClicked: Qt.quit()
                }
            }
        }
    }

    // The program's only window: Esc quits it whether or not the window manager has given it the
    // focus yet.
    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
}
