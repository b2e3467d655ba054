import QtQuick
import Vela.Features

// A delegate of a scrolling board.
LeaderboardViewHolder {
    id: holder

    ui: record
    implicitHeight: record.implicitHeight

    UILeaderboardRecordLayout {
        id: record

        width: holder.width
        transform: Translate { y: holder.shiftY }
    }
}
