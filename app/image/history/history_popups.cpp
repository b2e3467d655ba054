/*
 * Opens two history popups, handing each its data as the single screen parameter that `SetParams`
 * reads back from position 0.
 */
#include "app/image/history/history_popups.h"

namespace vela {

HistoryTextToImagePopup* HistoryTextToImagePopup::Show(HistoryTextToImageData data) {
    return ShowWithParamsAndMethod<HistoryTextToImagePopup>(kName, PopupShowMethod::NO_QUEUE,
                                                            {std::move(data)});
}

void HistoryTextToImagePopup::SetParams(const ScreenParams& params) {
    data = params.at(0).As<HistoryTextToImageData>();
    emit changed();
}

void HistoryTextToImagePopup::OnChangeDeleteClicked() {
    if (!data.IdChatData.isEmpty())
        deleteRequested(data.IdChatData);
    Hide();
}

HistoryImageToImagePopup* HistoryImageToImagePopup::Show(HistoryImageToImageData data) {
    return ShowWithParamsAndMethod<HistoryImageToImagePopup>(kName, PopupShowMethod::NO_QUEUE,
                                                             {std::move(data)});
}

void HistoryImageToImagePopup::SetParams(const ScreenParams& params) {
    data = params.at(0).As<HistoryImageToImageData>();
    // Set directly, because `SetPage(1)` would return early on page 1 and `current`, which is
    // notified by `pageChanged`, would keep showing the previous picture.
    page = 1;
    emit changed();
    emit pageChanged();
}

void HistoryImageToImagePopup::SetPage(int index) {
    index = std::clamp(index, 0, 1);
    if (index == page)
        return;
    page = index;
    emit pageChanged();
}

} // namespace vela
