import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Screens

// The header's credit pill, which offers a rewarded ad, and beside it the way to a subscription.
UIPremiumButton {
    id: root

    // The pill keeps to one line. In a narrow header its star goes first, then its text shrinks.
    readonly property int starSize: 18
    readonly property int smallestText: 10
    readonly property bool roomy: width >= implicitWidth - 0.5

    implicitWidth: 2 * 10 + starSize + 4 + Math.ceil(wholeText.advanceWidth) +
                   (getPremiumVisible ? Theme.touchTarget : 0)
    implicitHeight: Theme.touchTarget
    Layout.fillWidth: true
    Layout.minimumWidth: implicitWidth - 4 - starSize - 4 -
                         wholeText.advanceWidth * (1 - smallestText / Theme.captionStrong.pixelSize)
    Layout.maximumWidth: implicitWidth

    TextMetrics {
        id: wholeText

        font: Theme.captionStrong
        text: root.creditText
    }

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
            horizontalPadding: root.roomy ? 10 : 8
            verticalPadding: 0
            radius: height / 2
            color: Qt.alpha(Theme.premium, 0.14)
            tint: Theme.premium
            text: root.creditText
            onClicked: root.OnclickFreeCredit()

            contentItem: RowLayout {
                spacing: 4

                Icon {
                    visible: root.roomy
                    name: "stars"
                    size: root.starSize
                    color: Theme.premium
                }

                Label {
                    id: creditText

                    objectName: "creditText"
                    Layout.fillWidth: true
                    text: root.creditText
                    font: Theme.captionStrong
                    color: Theme.premium
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.smallestText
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
