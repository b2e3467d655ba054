import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

UIRating {
    id: root

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: 5

                UIRatingStar {
                    id: starItem

                    required property int index

                    objectName: "star" + star
                    star: index + 1
                    width: Theme.touchTarget
                    height: Theme.touchTarget

                    IconButton {
                        iconName: starItem.lit ? "star" : "star_border"
                        iconColor: starItem.lit ? Theme.premium : Theme.secondaryText
                        iconSize: 32
                        text: qsTrId("TXT_WIDGET_STARS").arg(starItem.star)
                        onClicked: starItem.Click()
                    }
                }
            }
        }

        Button {
            objectName: "ratingButton"
            Layout.fillWidth: true
            text: qsTrId("TXT_WIDGET_RATE")
            onClicked: root.DoRate()
        }
    }
}
