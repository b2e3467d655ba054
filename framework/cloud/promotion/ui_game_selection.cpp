/*
 * Shows two promoted apps drawn at random from the list that IGP holds. Enabling the selection
 * draws at once or, while a fetch is running, hides both entries and waits for its end before
 * drawing. Each entry then announces its name and rating immediately, and loads its picture and
 * icon one after the other in a coroutine.
 */
#include "framework/cloud/promotion/ui_game_selection.h"

#include "framework/core/util/list_ext.h"

namespace zemko {

void UIGameRankPoint::SetValue(float rating) {
    value = rating;
    emit changed();
}

QList<qreal> UIGameRankPoint::Fills() const {
    QList<qreal> fills;
    // A value of 3.5 with five stars gives 1, 1, 1, 0.5 and 0.
    for (int star = 0; star < stars; ++star)
        fills.append(std::clamp(double(value) - star, 0.0, 1.0));
    return fills;
}

void UIGameSelectionInfo::SetData(IGPGameInfo info) {
    gameInfo = info;
    emit gameChanged();
    if (rankPoint)
        rankPoint->SetValue(gameInfo.AndroidRankPoint);
    // The task is not awaited, so SetData() returns before the pictures have come.
    UpdatePictures(std::move(info));
}

Task<> UIGameSelectionInfo::UpdatePictures(IGPGameInfo info) {
    loading = true;
    // Cleared first, so that the previous app's pictures do not stand beside the new name.
    gameImage = gameIcon = {};
    emit picturesChanged();
    const QString shown = info.Id;
    const QImage image = co_await IGP::GetGameImageAsync(info);
    const QImage icon = co_await IGP::GetGameIconAsync(info);
    // A later app may have taken the entry meanwhile.
    if (gameInfo.Id != shown)
        co_return;
    // The early return above leaves `loading` alone, because by then it belongs to the later call.
    gameImage = image;
    gameIcon = icon;
    loading = false;
    emit picturesChanged();
}

void UIGameSelection::OnEnable() {
    if (!IGP::Fetching()) {
        Refresh();
    } else if (!fechtDoneListenning) {
        fechtDoneListenning = true;
        ShowEntries(false);
        IGP::OnFetchDone().Add(&listening, [this] { OnFetchDone(); });
    }
}

void UIGameSelection::OnDisable() {
    // Without this reset, the next OnEnable() during a fetch would not subscribe again.
    fechtDoneListenning = false;
    listening.ReleaseOwned();
}

void UIGameSelection::OnFetchDone() {
    fechtDoneListenning = false;
    listening.ReleaseOwned();
    Refresh();
}

void UIGameSelection::Refresh() {
    if (!IGP::HaveGameSelection()) {
        ShowEntries(false);
        return;
    }
    const std::vector<IGPGameInfo>& infos = *IGP::GameSelectionInfos();
    std::vector<int> indexes(infos.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const int first = ListExt::Random(indexes);
    // The first index is excluded from this draw, which keeps the two entries different.
    const int second = ListExt::Random(indexes, {first});
    ShowEntries(true);
    if (game1)
        game1->SetData(infos[first]);
    if (game2)
        game2->SetData(infos[second]);
}

void UIGameSelection::ShowEntries(bool shown) {
    for (UIGameSelectionInfo* entry : {game1, game2}) {
        if (entry)
            entry->setVisible(shown);
    }
}

} // namespace zemko
