/*
 * Finds the gallery's page files, loads each one when the view is created and keeps track of the
 * open page. Open sets current, with null for no page; ClosePage and the back button both go
 * through it.
 */
#include "examples/gallery/shell/gallery_view.h"

#include "framework/ui/screens/base_popup.h"
#include "platform/engine/scene/property.h"

#include <QDir>

namespace vela {

using namespace zemko;

namespace {

const QString kModule = ":/qml/Vela/Gallery/";
const QString kPageSuffix = "Page.qml";

} // namespace

QStringList GalleryView::PageNames() {
    return QDir(kModule).entryList({"*" + kPageSuffix}).replaceInStrings(kPageSuffix, QString());
}

void GalleryView::OnCreate() {
    BaseView::OnCreate();
    for (const QString& pageName : PageNames())
        LoadPage(pageName);
    // QDir lists the files by name, and a stable sort keeps that order within a section.
    std::ranges::stable_sort(pages, {}, &GalleryPage::section);
    emit pagesChanged();
    Popups::Ins().backPressed.Add(this, &GalleryView::ClosePage);
}

void GalleryView::LoadPage(const QString& pageName) {
    QQmlComponent source(qmlEngine(this), QUrl("qrc" + kModule + pageName + kPageSuffix));
    std::unique_ptr<QObject> made(source.create());
    // A file that fails to load gives null and ends here too. An object of another type is deleted
    // by the unique_ptr.
    if (!qobject_cast<GalleryPage*>(made.get())) {
        Log::Error(pageName + kPageSuffix + " is no GalleryPage. " + source.errorString());
        return;
    }
    made->setObjectName(pageName);
    // The view owns the page from here on, so the list can hold plain pointers.
    made->setParent(this);
    pages.append(static_cast<GalleryPage*>(made.release()));
}

void GalleryView::Open(GalleryPage* page) {
    SetProperty(this, current, page, &GalleryView::currentChanged);
}

void GalleryView::ShowControls() {
    Guarded([] { BasePopup::Show("GalleryControls", PopupShowMethod::NO_QUEUE); });
}

} // namespace vela
