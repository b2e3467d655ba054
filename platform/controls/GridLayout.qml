import QtQuick.Layouts as Layouts

// Qt 6.4 keeps an item that leaves a layout in the layout's arrangement until its next polish, so a
// resize in between (its container's polish, say) reads the freed item. Every file that imports
// Vela.Controls after QtQuick.Layouts gets this one, which arranges again as soon as an item goes.
Layouts.GridLayout {
    property int arrangedItems: 0

    onChildrenChanged: {
        if (children.length < arrangedItems)
            ensurePolished()
        arrangedItems = children.length
    }
}
