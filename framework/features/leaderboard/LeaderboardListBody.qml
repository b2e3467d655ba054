import QtQuick
import Vela.Controls
import Vela.Features

// The scrolling part of a board, with its loading and empty states. Only the rows in sight exist.
Item {
    id: body

    required property LeaderboardListView list
    property alias view: listView

    ListView {
        id: listView

        objectName: "leaderboardList"
        anchors.fill: parent
        visible: body.list.rows.count > 0
        model: body.list.rows
        spacing: 8
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        delegate: LeaderboardViewHolderLayout {
            required property int index

            width: ListView.view.width
            list: body.list
            itemIndex: index
        }

        footer: Item {
            width: ListView.view.width
            height: body.list.loadingNewScores ? 48 : 0

            Spinner {
                anchors.centerIn: parent
                visible: body.list.loadingNewScores
                size: 24
            }
        }
    }

    Placeholder {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 280)
        visible: body.list.rows.count === 0
        loading: body.list.loading || !body.list.initialized
        iconName: "leaderboard"
        title: loading ? qsTrId("TXT_LEADERBOARD_LOADING") : qsTrId("TXT_LEADERBOARD_EMPTY")
        message: loading ? "" : qsTrId("TXT_LEADERBOARD_EMPTY_NOTE")
    }
}
