import QtQuick
import Vela.Controls

// A small choice or tag. It looks 36 high, and is as easy to hit as any button.
Button {
    property bool selected: checked

    kind: selected ? Button.Primary : Button.Secondary
    radius: height / 2
    horizontalPadding: 14
    topInset: 6
    bottomInset: 6
    font: Theme.body

    Accessible.checked: selected
}
