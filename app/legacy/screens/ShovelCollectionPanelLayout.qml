import QtQuick
import Vela.Controls
import Vela.Legacy

// The shovels collected, as a row of icons.
ShovelCollectionPanel {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    shovelIcon: [one, two, three]

    Row {
        id: row

        spacing: 4

        Icon { id: one; name: "construction"; color: Theme.premium }
        Icon { id: two; name: "construction"; color: Theme.premium }
        Icon { id: three; name: "construction"; color: Theme.premium }
    }
}
