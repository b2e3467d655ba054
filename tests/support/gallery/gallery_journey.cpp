/*
 * Runs the gallery application inside a UI test: the constructor sets options before the first
 * runtime is made, each new runtime starts the application again, and OpenPage closes the open
 * page before it taps an entry of the index.
 */
#include "tests/support/gallery/gallery_journey.h"

#include "examples/gallery/gallery.h"
#include "examples/gallery/shell/gallery_view.h"

namespace vela::test {

GalleryJourney::GalleryJourney() {
    options.assetRoots = GalleryApplication().assetRoots;
    // The demo features start a new day at midnight: their shops, gifts and free spins.
    StartWithinOneDay(1800);
}

void GalleryJourney::OnRuntimeStarted() {
    ProvideServices();
    GalleryApplication().start();
    RecordOpenedAddresses();
}

void GalleryJourney::WaitForGallery() {
    // Both are checked, so a gallery already shown beneath the splash does not count as booted.
    if (!Eventually([this] { return IsShown("Gallery") && !IsShown("Splash"); }))
        throw std::logic_error("The boot did not reach the gallery: " +
                               testing::PrintToString(log.Errors()));
}

void GalleryJourney::OpenPage(const QString& name) {
    WaitForGallery();
    Find<GalleryView>("Gallery")->ClosePage();
    if (!IsShown("index/open" + name))
        throw std::logic_error("There is no page " + name.toStdString() + ": " +
                               testing::PrintToString(log.Errors()));
    Click("index/open" + name);
    Frames(2);
}

} // namespace vela::test
