import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Core
import Vela.Monetization

UIIAPPackageGroup {
    id: root

    // Keeps the cards that are sold out, instead of hiding them.
    property bool showSoldOut: false

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    container: column

    Column {
        id: column

        width: parent.width
        spacing: 12

        ViewTemplate {
            UIIAPPackageLayout {
                width: column.width
                hideWhenUnavailable: !root.showSoldOut
            }
        }
    }
}
