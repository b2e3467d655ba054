import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Ui

// One page of plans: its loading indicator until the user's plan is known, then its cards.
UITabContent {
    id: page

    required property var popup
    required property int page
    // The height that its cards need, which the popup gives every page.
    readonly property real cardsHeight: cards.implicitHeight

    anchors.fill: parent

    Spinner {
        objectName: "objLoading" + page.page
        anchors.centerIn: parent
        visible: page.popup.pageReady[page.page] !== true
        size: 40
    }

    ColumnLayout {
        id: cards

        objectName: "objButtons" + page.page
        width: parent.width
        visible: page.popup.pageReady[page.page] === true
        spacing: 12

        Repeater {
            model: page.popup.plans[page.page]

            UIIAPPackageSubInfoLayout {
                required property var modelData

                Layout.fillWidth: true
                packageId: modelData.packageId
                plan: modelData.plan
                current: page.popup.currentPlan === modelData.plan
            }
        }
    }
}
