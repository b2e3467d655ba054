import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens
import Vela.Ui

UIIntroduction2 {
    id: root

    pages: pages

    UIPages {
        id: pages

        anchors.fill: parent
        labelContainer: dots
        contentContainer: contents
        scrollDuration: 0.25

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                id: contents

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.touchTarget
            }

            Row {
                id: dots

                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 32
                spacing: 8

                Repeater {
                    model: root.items

                    UITabItem {
                        id: dot

                        required property var modelData

                        width: selected ? 24 : 8
                        height: 8

                        tabContent: UITabContent {
                            parent: contents

                            SplashIntroItem {
                                anchors.centerIn: parent
                                width: parent.width - 4 * Theme.margin
                                page: dot.modelData
                                iconSize: Math.max(0, Math.min(280, width, parent.height - 140))
                            }
                        }

                        Behavior on width {
                            NumberAnimation { duration: Theme.motion }
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: 4
                            // The raised colour all but vanishes on the light background.
                            color: dot.selected ? Theme.accent : Qt.alpha(Theme.secondaryText, 0.5)
                        }
                    }
                }
            }

            Button {
                objectName: "nextButton"
                Layout.fillWidth: true
                Layout.leftMargin: 2 * Theme.margin
                Layout.rightMargin: 2 * Theme.margin
                enabled: !root.signingIn
                busy: root.signingIn
                text: root.nextText
                onClicked: root.OnNextClicked()
            }

            UIPolicyTouHyperlinkLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 8
            }
        }
    }

    Button {
        objectName: "skipIntro"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        visible: root.skipVisible
        kind: Button.Plain
        text: qsTrId("TXT_INTRO_SKIP")
        onClicked: root.LoginWithAnonymous()
    }
}
