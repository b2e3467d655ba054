import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Engine
import Vela.Features
import Vela.Gallery

GalleryView {
    id: root

    name: "Gallery"
    objectName: "Gallery"

    PageHeader {
        id: header

        width: parent.width
        title: root.current ? root.current.title : qsTrId("TXT_GALLERY_TITLE")
        backVisible: root.current !== null
        onBackClicked: root.ClosePage()

        IconButton {
            objectName: "themeButton"
            iconName: Theme.dark ? "wb_sunny" : "brightness_2"
            iconColor: Theme.secondaryText
            text: qsTrId("TXT_GALLERY_THEME")
            onClicked: ThemeMode.dark = !ThemeMode.dark
        }

        IconButton {
            objectName: "controlsButton"
            Layout.rightMargin: 4
            iconName: "build"
            iconColor: Theme.secondaryText
            text: qsTrId("TXT_GALLERY_CONTROLS")
            onClicked: root.ShowControls()
        }
    }

    GalleryIndex {
        objectName: "index"
        anchors.fill: page
        visible: root.current === null
        pages: root.pages
        onChosen: chosenPage => root.Open(chosenPage)
    }

    Loader {
        id: page

        objectName: "page"
        anchors.fill: parent
        anchors.topMargin: header.height
        visible: root.current !== null
        sourceComponent: root.current ? root.current.content : null
    }

    QuestProgressDrawerLayout {}

    GameEventListener {
        gameEvent: "GoToMain"
        onRaised: root.ShowView()
    }

    GameEventListener {
        gameEvent: "Reboot"
        onRaised: root.HideView()
    }
}
