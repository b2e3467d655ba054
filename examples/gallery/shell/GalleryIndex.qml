import QtQuick
import QtQuick.Layouts
import Vela.Controls
import Vela.Gallery

// The pages, under the headings of their sections.
ScrollColumn {
    id: root

    required property var pages
    // In the order of GalleryPage.Section.
    readonly property var headings: [
        qsTrId("TXT_GALLERY_SECTION_TOOLKIT"),
        qsTrId("TXT_GALLERY_SECTION_SCENE"),
        qsTrId("TXT_GALLERY_SECTION_TUTORIALS"),
        qsTrId("TXT_GALLERY_SECTION_REWARDS"),
        qsTrId("TXT_GALLERY_SECTION_FEATURES"),
        qsTrId("TXT_GALLERY_SECTION_CLOUD"),
        qsTrId("TXT_GALLERY_SECTION_MONETIZATION"),
        qsTrId("TXT_GALLERY_SECTION_APP"),
        qsTrId("TXT_GALLERY_SECTION_LEGACY")
    ]

    signal chosen(GalleryPage chosenPage)

    topPadding: 0
    spacing: 8

    Repeater {
        model: root.pages.length

        ColumnLayout {
            id: entry

            required property int index
            readonly property GalleryPage page: root.pages[index]

            spacing: 8

            Label {
                Layout.topMargin: 12
                visible: entry.index === 0 || root.pages[entry.index - 1].section !== entry.page.section
                text: root.headings[entry.page.section]
                font: Theme.bodyStrong
                color: Theme.secondaryText
            }

            Pressable {
                objectName: "open" + entry.page.objectName
                Layout.fillWidth: true
                padding: 12
                radius: Theme.cardRadius
                color: Theme.surface
                borderColor: Theme.outline
                text: entry.page.title
                onClicked: root.chosen(entry.page)

                contentItem: RowLayout {
                    spacing: 12

                    DemoBadge {
                        iconName: entry.page.iconName
                    }

                    DemoCaption {
                        title: entry.page.title
                        note: entry.page.summary
                    }

                    Icon {
                        name: "chevron_right"
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
