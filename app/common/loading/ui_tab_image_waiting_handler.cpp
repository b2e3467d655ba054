/*
 * Fills three pages with sample pictures and moves on to the next page at a fixed interval while
 * the component is enabled.
 */
#include "app/common/loading/ui_tab_image_waiting_handler.h"

#include "app/backend/cheat/data_fake.h"
#include "app/backend/client/game_service.h"
#include "framework/core/util/list_ext.h"
#include "platform/engine/scene/property.h"

namespace vela {

QVariantList UITabImageWaitingHandler::Images() const {
    QVariantList shown;
    for (const QImage& image : images)
        shown.append(image);
    return shown;
}

void UITabImageWaitingHandler::OnEnable() {
    imageDataEnds = DataFake::GetImageDataEnds();
    // The loads are not awaited, so the pages fill independently of each other. Pages that have a
    // picture keep it; one whose load failed is tried again the next time this is enabled.
    for (int page = 0; page < kPages; ++page) {
        if (images[page].isNull())
            LoadSprite(page);
    }
    Turn();
}

Routine UITabImageWaitingHandler::Turn() {
    while (true) {
        co_await Delay(kTurnSeconds);
        // Wraps round, so page 2 is followed by page 0.
        SetProperty(this, curTab, (curTab + 1) % kPages, &UITabImageWaitingHandler::curTabChanged);
        if (UIPagesImage)
            UIPagesImage->FocusTab(curTab);
    }
}

Task<> UITabImageWaitingHandler::LoadSprite(int page) {
    if (imageDataEnds.empty())
        co_return;
    // A copy, since OnEnable may replace the list while the download is awaited.
    const ImageDataEnd sample = imageDataEnds[ListExt::detail::DrawIndex(imageDataEnds)];
    const QImage texture = co_await GameService::GetTexture2Async(sample.original);
    if (texture.isNull())
        co_return;
    images[page] = texture;
    emit imagesChanged();
}

} // namespace vela
