import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The header's credit pill, which offers a rewarded ad, and beside it the way to a subscription.
UIPremiumButton {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touchTarget
    // In a narrow header the pill gives up width, down to what its text needs on two lines.
    Layout.fillWidth: true
    Layout.minimumWidth: implicitWidth - creditText.implicitWidth * 0.4
    Layout.maximumWidth: implicitWidth

    RowLayout {
        id: row

        x: root.position.x
        y: root.position.y
        width: root.width
        height: parent.height
        spacing: 0

        Pressable {
            id: buttonFreeCredit

            objectName: "buttonFreeCredit"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            implicitHeight: 36
            horizontalPadding: 10
            verticalPadding: 0
            radius: height / 2
            color: Qt.alpha(Theme.premium, 0.14)
            tint: Theme.premium
            text: root.creditText
            onClicked: root.OnclickFreeCredit()

            contentItem: RowLayout {
                spacing: 4

                Icon {
                    name: "stars"
                    size: 18
                    color: Theme.premium
                }

                Label {
                    id: creditText

                    objectName: "creditText"
                    Layout.fillWidth: true
                    text: root.creditText
                    font: Theme.captionStrong
                    color: Theme.premium
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    lineHeight: 0.9
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }

        IconButton {
            id: buttonSub

            objectName: "buttonSub"
            visible: root.getPremiumVisible
            iconName: "workspace_premium"
            iconColor: Theme.premium
            text: qsTrId("TXT_PREMIUM_GET")
            onClicked: root.OnclickSub()
        }
    }
}
