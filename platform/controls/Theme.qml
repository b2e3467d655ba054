pragma Singleton
import QtQuick
import Vela.Controls

// Every colour, font and size of the app.
QtObject {
    readonly property bool dark: ThemeMode.dark

    readonly property color background: dark ? "#0F1017" : "#F6F6FB"
    readonly property color surface: dark ? "#1A1C27" : "#FFFFFF"
    readonly property color raised: dark ? "#272A3A" : "#E6E6F0"
    readonly property color outline: raised
    readonly property color text: dark ? "#F2F2F8" : "#171823"
    readonly property color secondaryText: dark ? "#A3A6BD" : "#5C5F75"
    readonly property color accent: dark ? "#6C4DF0" : "#5B3DE0"
    readonly property color textOnAccent: "#FFFFFF"
    // The accent for text and icons; on the dark surfaces the plain one has too little contrast.
    readonly property color accentText: dark ? "#A998FF" : "#5B3DE0"
    readonly property color accentSoft: Qt.alpha(accent, dark ? 0.22 : 0.12)
    readonly property color premium: dark ? "#FFC857" : "#8A5A00"
    readonly property color success: dark ? "#4ADE9B" : "#0B7A4B"
    readonly property color error: dark ? "#FF7A85" : "#C22836"
    // For text on a premium, success or error fill.
    readonly property color textOnStatus: dark ? "#0F1017" : "#FFFFFF"
    readonly property color scrim: dark ? "#B3000000" : "#80171823"
    readonly property color windowMargin: dark ? "#08090D" : "#E6E6F0"

    readonly property font display: Qt.font({ family: "Inter", pixelSize: 36, weight: Font.Bold })
    readonly property font title: Qt.font({ family: "Inter", pixelSize: 22, weight: Font.DemiBold })
    readonly property font heading: Qt.font({ family: "Inter", pixelSize: 17, weight: Font.DemiBold })
    readonly property font body: Qt.font({ family: "Inter", pixelSize: 15 })
    readonly property font bodyStrong: Qt.font({ family: "Inter", pixelSize: 15, weight: Font.DemiBold })
    readonly property font caption: Qt.font({ family: "Inter", pixelSize: 12 })
    readonly property font captionStrong: Qt.font({ family: "Inter", pixelSize: 12, weight: Font.DemiBold })

    readonly property int margin: 16
    readonly property int controlRadius: 12
    readonly property int cardRadius: 16
    readonly property int sheetRadius: 20
    readonly property int touchTarget: 48
    readonly property int iconSize: 24
    readonly property int maxColumnWidth: 480
    readonly property real disabledOpacity: 0.45

    // Milliseconds.
    readonly property int quickMotion: 150
    readonly property int motion: 220

    /// The opacity of a screen's solid surface as it fades in or out, from its openness: solid for
    /// all but the first frames, so that the page behind never shows through its texts.
    function solidOpacity(openness) {
        return Math.min(1, 3 * openness);
    }
}
