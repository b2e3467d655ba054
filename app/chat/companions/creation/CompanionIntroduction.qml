import QtQuick
import QtQuick.Layouts
import Vela.Chat
import Vela.Controls

// What making a companion means, before the form.
Item {
    id: page

    required property AILoversManager tab

    PageHeader {
        id: header

        width: parent.width
        onBackClicked: page.tab.BackToList()
    }

    ScrollColumn {
        anchors.top: header.bottom
        anchors.bottom: confirm.top
        width: parent.width
        padding: 24
        topPadding: Math.max(0, (height - 440) / 2)
        spacing: 16

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: -20

            Repeater {
                model: ["theo", "zara", "finn"]

                Rectangle {
                    required property string modelData
                    required property int index

                    anchors.verticalCenter: parent.verticalCenter
                    z: index === 1 ? 1 : 0
                    width: index === 1 ? 128 : 92
                    height: width
                    radius: width / 2
                    color: Theme.background

                    Picture {
                        anchors.fill: parent
                        anchors.margins: 4
                        radius: width / 2
                        source: `qrc:/assets/images/companions/${parent.modelData}.svg`
                    }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            text: qsTrId("TXT_COMPANION_INTRO_TITLE")
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }

        Point {
            iconName: "face"
            text: qsTrId("TXT_COMPANION_INTRO_LOOK")
        }

        Point {
            iconName: "favorite"
            text: qsTrId("TXT_COMPANION_INTRO_CHARACTER")
        }

        Point {
            iconName: "forum"
            text: qsTrId("TXT_COMPANION_INTRO_AI")
        }
    }

    PageAction {
        id: confirm

        objectName: "confirmButton"
        text: qsTrId("TXT_COMPANION_START")
        onClicked: page.tab.PressToConfirmButtonOnclick()
    }

    component Point: RowLayout {
        property alias iconName: icon.name
        property alias text: label.text

        spacing: 14

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: Theme.controlRadius
            color: Theme.accentSoft

            Icon {
                id: icon

                anchors.centerIn: parent
                color: Theme.accentText
            }
        }

        Label {
            id: label

            Layout.fillWidth: true
            color: Theme.secondaryText
        }
    }
}
