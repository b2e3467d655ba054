import QtQuick
import Vela.Cloud
import Vela.Controls

// Stars, each filled from the left.
UIGameRankPoint {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.StaticText

    Row {
        id: row

        Repeater {
            model: root.stars

            Item {
                id: star

                required property int index

                width: 18
                height: 18

                Icon {
                    name: "star_border"
                    size: 18
                    color: Theme.premium
                }

                Item {
                    width: parent.width * (root.fills[star.index] ?? 0)
                    height: parent.height
                    clip: true

                    Icon {
                        name: "star"
                        size: 18
                        color: Theme.premium
                    }
                }
            }
        }
    }
}
