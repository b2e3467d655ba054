import QtQuick
import Vela.Controls

// All text goes through this. A bare Text guesses at markup and fetches the pictures it names.
Text {
    textFormat: Text.PlainText
    font: Theme.body
    color: Theme.text
    linkColor: Theme.accentText
    wrapMode: Text.Wrap

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
