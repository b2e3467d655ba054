import QtQuick
import Vela.Chat
import Vela.Controls

// The trending bots, then each category with a strip of its own.
ListView {
    id: view

    required property RoleBotSelector selector

    objectName: "roleCategoryAll"
    model: selector.categories
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    bottomMargin: Theme.margin
    reuseItems: true
    clip: true

    ScrollBar.vertical: ScrollBar {}

    header: Column {
        width: view.width

        CatalogueTitle {
            text: qsTrId("TXT_BOTS_TRENDING")
        }

        CatalogueStrip {
            objectName: "topTrending"
            width: parent.width
            height: 120
            spacing: 4
            model: view.selector.trending

            delegate: UIRoleBotTrendingItem {
                onClicked: view.selector.Pick(modelData)
            }
        }
    }

    delegate: UIRoleBotAlltem {
        width: view.width
        onPicked: card => view.selector.Pick(card)
    }
}
