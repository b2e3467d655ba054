/*
 * Fills the unlock widget from the content table and plays a made-up download to whatever listens
 * for update progress.
 */
#include "examples/gallery/pages/widgets/widgets_demo.h"

namespace vela {

using namespace zemko;

void WidgetsDemo::OnFirstFrame() {
    const UnlockContentAsset& table = UnlockContentAsset::Ins();
    unlocks->SetData({table.FindContent(9401), table.FindContent(9402), table.FindContent(9403)});
}

void WidgetsDemo::SimulateUpdate() {
    // Ends a run that is still going, so that two do not report at once.
    download.Kill();
    download = Tween::To(this, 0.f, 1.f, {.duration = 3}, [](float progress) {
        GameUpdator::SimulateAppRequest request;
        request.UpdateProgress(progress);
        // Progress goes in first, because the status is chosen from isDone.
        request.UpdateStatus(request.isDone ? AppUpdateStatus::Downloaded
                                            : AppUpdateStatus::Downloading);
        GameUpdator::OnUpdateProgress()(request);
    });
}

} // namespace vela
