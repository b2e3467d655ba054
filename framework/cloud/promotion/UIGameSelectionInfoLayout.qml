import QtQuick
import QtQuick.Layouts
import Vela.Cloud
import Vela.Controls

// One promoted app as a card.
UIGameSelectionInfo {
    id: root

    implicitHeight: card.implicitHeight
    rankPoint: stars

    Card {
        id: card

        anchors.fill: parent
        padding: 0

        ColumnLayout {
            width: parent.width
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: width * 0.5

                Picture {
                    objectName: "gameImage"
                    anchors.fill: parent
                    radius: Theme.cardRadius
                    image: root.gameImage
                }

                Spinner {
                    anchors.centerIn: parent
                    visible: root.loading
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 12

                Picture {
                    objectName: "gameIcon"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: Theme.controlRadius
                    image: root.gameIcon
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        text: root.nameText
                        font: Theme.bodyStrong
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }

                    RowLayout {
                        spacing: 8

                        UIGameRankPointLayout {
                            id: stars
                        }

                        Label {
                            objectName: "storeText"
                            visible: root.androidNode
                            text: root.storeText
                            font: Theme.caption
                            color: Theme.secondaryText
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 12
                spacing: 12

                Button {
                    objectName: "policyButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: Button.Secondary
                    text: qsTrId("TXT_IGP_POLICY")
                    onClicked: root.OpenPolicy()
                }

                Button {
                    objectName: "openButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "shop"
                    text: qsTrId("TXT_IGP_OPEN")
                    onClicked: root.OpenStore()
                }
            }
        }
    }
}
