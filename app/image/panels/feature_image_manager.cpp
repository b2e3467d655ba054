/*
 * Switches the picture input panel between its two pages and announces which kind of job the
 * visible one makes. Every way of showing a page ends in ShowPage, which reads currentPage, so
 * that must be set first.
 */
#include "app/image/panels/feature_image_manager.h"

#include "app/backend/manager/tracking_vela_manager.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/property.h"

namespace vela {

void FeatureImageManager::OnEnable() {
    Popups::Ins().backPressed.Add(WhileActive(), [this] {
        if (shown)
            Close();
    });
}

void FeatureImageManager::OnShow() {
    if (!shown)
        ShowPage();
    SetShown(true);
}

void FeatureImageManager::OnShow(int focustab) {
    SetProperty(this, currentPage, std::clamp(focustab, 0, 1),
                &FeatureImageManager::currentPageChanged);
    ShowPage();
    SetShown(true);
}

void FeatureImageManager::OnHide() {
    SetShown(false);
}

// Hiding comes first so that CleadData finds shown false and does not announce and show the first
// page again.
void FeatureImageManager::Close() {
    OnHide();
    CleadData();
}

void FeatureImageManager::CleadData() {
    SetProperty(this, currentPage, int(TextPage_), &FeatureImageManager::currentPageChanged);
    imageToImage->ResetData();
    textToImage->ResetData();
    if (shown)
        ShowPage();
}

void FeatureImageManager::FocusPage(int index) {
    if (index == currentPage)
        return;
    // Both pages lose their upload here, but ResetData keeps each one's chosen category and style.
    imageToImage->ResetData();
    textToImage->ResetData();
    SetProperty(this, currentPage, std::clamp(index, 0, 1),
                &FeatureImageManager::currentPageChanged);
    ShowPage();
}

void FeatureImageManager::ShowPage() {
    styleSelected(Style());
    TrackingVelaManager::SendEventSelectFeature(Style() == StyleGenImage::Img2Img ? "i2ip"
                                                                                  : "t2ip");
    Current()->OnShow();
}

void FeatureImageManager::SetShown(bool on) {
    SetProperty(this, shown, on, &FeatureImageManager::shownChanged);
}

} // namespace vela
