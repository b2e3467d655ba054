import QtQuick
import QtQuick.Layouts
import Vela.Backend
import Vela.Controls
import Vela.Main
import Vela.Ui

// The developer panel, as a sheet.
CheatPopup {
    id: root

    PopupSheet {
        popup: root
        title: qsTrId("TXT_CHEAT_TITLE")
        spacing: 12

        UISwitcherRow {
            objectName: "btnFakeData"
            Layout.fillWidth: true
            iconName: "science"
            text: qsTrId("TXT_CHEAT_FAKE_DATA")
            on: root.cheat.fakeDataAll
            onClicked: root.OnFakeDataClicked()
        }

        UISwitcherRow {
            objectName: "btnSetIshowTime"
            Layout.fillWidth: true
            iconName: "timer"
            text: qsTrId("TXT_CHEAT_SHOW_TIME")
            on: root.cheat.isShowTime
            onClicked: root.OnIsShowClicked()
        }

        UISwitcherRow {
            objectName: "btnChangeBannerAds"
            Layout.fillWidth: true
            iconName: "view_day"
            text: qsTrId("TXT_CHEAT_BANNER")
            on: root.cheat.isShowBannerAds
            onClicked: root.ChangeBannerAds()
        }

        GridLayout {
            id: buttons

            // On a narrow phone the labels alone fill the buttons.
            readonly property bool narrow: width < 320

            Layout.fillWidth: true
            columns: 2
            columnSpacing: narrow ? 8 : 12
            rowSpacing: 12

            component PanelButton: Button {
                property string symbol

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                iconName: buttons.narrow ? "" : symbol
            }

            PanelButton {
                objectName: "btnCheckLog"
                symbol: "person_search"
                text: qsTrId("TXT_CHEAT_CHECK_LOG")
                onClicked: root.OnCheckLogClicked()
            }

            PanelButton {
                objectName: "btnNextTutorial"
                symbol: "skip_next"
                text: qsTrId("TXT_CHEAT_NEXT_TUTORIAL")
                onClicked: root.OnNextTutorial()
            }

            PanelButton {
                objectName: "btnSaveDataHistory"
                symbol: "save_alt"
                text: qsTrId("TXT_CHEAT_SAVE_HISTORY")
                onClicked: root.OnSaveDataHistoryClicked()
            }

            PanelButton {
                objectName: "btnLoadCategoryText"
                symbol: "text_fields"
                text: qsTrId("TXT_CHEAT_CATEGORY_TEXT")
                onClicked: root.CheatReloadCategoryText()
            }

            PanelButton {
                objectName: "btnLoadCategoryImage"
                symbol: "image"
                text: qsTrId("TXT_CHEAT_CATEGORY_IMAGE")
                onClicked: root.CheatReloadCategoryImage()
            }

            PanelButton {
                objectName: "btnLogout"
                symbol: "restart_alt"
                text: qsTrId("TXT_CHEAT_LOGOUT")
                onClicked: root.OnLogoutClicked()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            TextField {
                id: input

                objectName: "input"
                Layout.fillWidth: true
                placeholderText: qsTrId("TXT_CHEAT_NUMBER_RANDOM")
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: root.SetnumberRandom(text)
            }

            Button {
                objectName: "btnSetNumberRandom"
                text: qsTrId("TXT_CHEAT_SET")
                onClicked: root.SetnumberRandom(input.text)
            }
        }

        Label {
            objectName: "numberRandomAds"
            Layout.fillWidth: true
            color: Theme.secondaryText
            font: Theme.caption
            text: qsTrId("TXT_CHEAT_NUMBER_NOW").arg(root.cheat.numberRandomAds)
        }
    }
}
