import QtQuick
import Vela.Controls

// The coloured sectors of the wheel, one per slot, the first centred at the top.
Canvas {
    id: face

    property int sectors: 8
    // Light enough under the prizes' texts in both themes.
    property color first: Qt.tint(Theme.surface, Theme.accentSoft)
    property color second: Theme.raised
    property color rim: Theme.premium

    onFirstChanged: requestPaint()
    onSecondChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const context = getContext("2d");
        const radius = Math.min(width, height) / 2;
        const step = 2 * Math.PI / sectors;
        context.reset();
        context.translate(width / 2, height / 2);
        for (let index = 0; index < sectors; ++index) {
            const start = -Math.PI / 2 + index * step - step / 2;
            context.beginPath();
            context.moveTo(0, 0);
            context.arc(0, 0, radius - 6, start, start + step);
            context.closePath();
            context.fillStyle = index % 2 === 0 ? face.first : face.second;
            context.fill();
        }
        context.beginPath();
        context.arc(0, 0, radius - 3, 0, 2 * Math.PI);
        context.lineWidth = 6;
        context.strokeStyle = face.rim;
        context.stroke();
    }
}
