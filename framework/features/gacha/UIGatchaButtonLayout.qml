import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Features
import Vela.Ui

// The way into the gacha, with the time left in its period.
UIGatchaButton {
    id: root

    objectName: "UIGatchaButton"
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    countDownTime: timeLeft

    Pressable {
        id: button

        anchors.fill: parent
        color: Theme.surface
        borderColor: Theme.outline
        padding: 12
        text: root.hasSpin ? qsTrId("TXT_GACHA_WHEEL") : qsTrId("TXT_GACHA_BOXES")
        onClicked: root.HandleClick()

        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: Theme.accentSoft

                Icon {
                    anchors.centerIn: parent
                    name: root.hasSpin ? "casino" : "card_giftcard"
                    color: Theme.accentText
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: root.hasSpin ? qsTrId("TXT_GACHA_WHEEL")
                        : root.hasLuckyBoxes ? qsTrId("TXT_GACHA_BOXES") : qsTrId("TXT_GACHA_NONE")
                    font: Theme.bodyStrong
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        text: qsTrId("TXT_GACHA_ENDS_IN")
                        font: Theme.caption
                        color: Theme.secondaryText
                    }

                    UICountDownTimeLayout {
                        id: timeLeft

                        objectName: "gachaTimeLeft"
                        font: Theme.captionStrong
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
