/*
 * Searches for prompts, lists each result at once and fills in its picture when the download ends,
 * and opens a chosen one in a popup. LoadImageURL empties the list, awaits the search, adds the
 * rows and starts GetImageFromURL for each, which stores the bytes in a cache file and gives the
 * row its address. Awaited work can finish after the list has changed, so loadSerial, raised by
 * NewListOSA and OnDisable, marks each batch. OnEndDrag replaces the current batch with the next
 * one, under a cool-down.
 */
#include "app/image/prompts/brower_tab.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/tracking_vela_manager.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "app/image/share/picture_source.h"
#include "framework/core/util/list_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/core/util/texture_2d_ext.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "platform/engine/scene/property.h"

#include <QDir>

#include <cmath>

namespace vela {
namespace {

constexpr int kPromptShown = 64;
constexpr int kPromptCut = 50;

} // namespace

void UIGuideOSA::AddItem(const OSAGuideData& entry) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    guideData.push_back(entry.Clone());
    endInsertRows();
}

void UIGuideOSA::ResetItems() {
    beginResetModel();
    guideData.clear();
    endResetModel();
}

void UIGuideOSA::SetImageAt(int id, const QUrl& picture) {
    // Pictures arrive in any order and are matched by id, not by row. Ids restart at 0 with each
    // batch, so the caller must first check that the batch is still the current one.
    const auto found = std::ranges::find(guideData, id, &OSAGuideData::id);
    if (found == guideData.end())
        return;
    found->Image = picture;
    const QModelIndex place = index(static_cast<int>(found - guideData.begin()));
    emit dataChanged(place, place, {Picture});
}

std::optional<QString> UIGuideOSA::GetRandomPrompt() const {
    if (guideData.empty())
        return std::nullopt;
    return guideData[ListExt::detail::DrawIndex(guideData)].Prompt;
}

const OSAGuideData* UIGuideOSA::Find(int id) const {
    const auto found = std::ranges::find(guideData, id, &OSAGuideData::id);
    return found == guideData.end() ? nullptr : &*found;
}

int UIGuideOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(guideData.size());
}

QVariant UIGuideOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const OSAGuideData& entry = guideData[index.row()];
    switch (role) {
    case EntryId:
        return entry.id;
    case Prompt:
        return entry.Prompt;
    case Picture:
        return entry.Image;
    default:
        return {};
    }
}

QHash<int, QByteArray> UIGuideOSA::roleNames() const {
    return {{EntryId, "entryId"}, {Prompt, "prompt"}, {Picture, "picture"}};
}

namespace {} // namespace

void BrowerTab::ShowTab() {
    SetSearchShown(false);
    NewListOSA();
    SetProperty(this, inputPrompt, QString(), &BrowerTab::inputPromptChanged);
    indexText = 0;
    LoadImageURL();
}

void BrowerTab::OnDisable() {
    // Raising the serial first makes searches and downloads still under way discard their results
    // instead of filling the emptied list.
    ++loadSerial;
    guideOSA->ResetItems();
    // A link at its name is left as it is, and what it leads to is not emptied.
    Files::RemoveOwnFolder(Runtime::Current().Options().dataDir, kCacheFolder);
}

void BrowerTab::SearchPrompt() {
    indexText = 0;
    LoadImageURL();
    ShowFrameSearch();
}

void BrowerTab::NewListOSA() {
    ++loadSerial;
    guideOSA->ResetItems();
    index = -1;
    CurrentPage = 1;
}

Task<> BrowerTab::LoadImageURL() {
    if (CurrentPage > MaxPage)
        co_return;
    LoadingPopup::Show();
    SetProperty(this, loading, true, &BrowerTab::loadingChanged);
    NewListOSA();
    // This must be read after NewListOSA, which raises loadSerial; a copy taken before it would
    // never match, and every answer would be dropped.
    const quint64 serial = loadSerial;
    // The offset is part of the search text: "cat" is sent as "cat 0", and the next batch as "cat
    // 10".
    const QString query = inputPrompt + ' ' + QString::number(indexText);
    const auto answer = co_await GameService::SearchImagePrompt2(query, kMaxImage);
    emptyTitle = qtTrId(answer ? "TXT_BROWSER_EMPTY" : "TXT_BROWSER_FAILED");
    emptyHint =
        answer ? QString() : FailureText(answer.TooLarge(), qtTrId("TXT_BROWSER_FAILED_HINT"));
    SetProperty(this, loading, false, &BrowerTab::loadingChanged);
    LoadingPopup::Dismiss();
    if (serial != loadSerial)
        co_return;
    if (!answer || !answer->data) {
        Log::Warning("The prompt search found nothing for " + query);
        co_return;
    }
    // The offset moves only after an answer with data, so a failed search is repeated with the
    // same number.
    indexText += 10;
    for (const SearchImagePrompt& found : *answer->data) {
        const OSAGuideData entry{++index, found.image, found.prompt, {}};
        guideOSA->AddItem(entry);
        GetImageFromURL(serial, entry);
    }
}

// The entry is taken by value because the caller's loop variable is gone by the time the download
// resumes.
Task<> BrowerTab::GetImageFromURL(quint64 serial, OSAGuideData entry) {
    try {
        const QByteArray bytes = co_await PictureSource::Bytes(entry.ImageURL);
        // A picture of an earlier batch is not one of these.
        if (serial != loadSerial || !IsActive())
            co_return;
        // Entry 3 of serial 7 is stored as "7-3". The id alone would repeat in the next batch and
        // overwrite a file still in use.
        const QString file = QString("%1-%2").arg(serial).arg(entry.id);
        const QString path =
            co_await RunInBackground([bytes, file, root = Runtime::Current().Options().dataDir] {
                const QString path = Files::OwnFolder(root, kCacheFolder) + '/' + file;
                Files::Write(path, bytes);
                return path;
            });
        // Writing the file suspended the method again, so the batch may have changed since the
        // check above.
        if (serial == loadSerial)
            guideOSA->SetImageAt(entry.id, QUrl::fromLocalFile(path));
    } catch (const std::exception& error) {
        // A failed download costs only its own picture: the row stays with its prompt, and
        // OpenEntry keeps answering with the wait notice.
        Log::Warning(QString::fromUtf8(error.what()));
    }
}

void BrowerTab::OnEndDrag(bool upward, bool atEnd) {
    if (!upward || guideOSA->rowCount() < kLeastForNext || CurrentPage > MaxPage || !atEnd)
        return;
    const double now = Clock::Ins().RealTime();
    if (now >= coolDownEnds)
        enableLoadImage = true;
    if (enableLoadImage) {
        // The flag and the deadline are set before the load starts, so another drag in the
        // meantime gets the wait notice and not a second search.
        enableLoadImage = false;
        coolDownEnds = now + kCoolDown;
        LoadImageURL();
        GameManager::Ins().ShowInterAds(true, 0);
        return;
    }
    // This point is reached only before the deadline, so the remainder is above zero. Adding 1
    // before rounding keeps the notice from saying 0: 0.3 seconds left shows 1, and 3.2 shows 4.
    const double timeCd = coolDownEnds - now;
    MiniNotificationPopup::Show(
        1, qtTrId("TXT_BROWSER_WAIT").arg(static_cast<int>(std::nearbyint(timeCd + 1))));
}

void BrowerTab::OpenEntry(int id) {
    const OSAGuideData* entry = guideOSA->Find(id);
    if (!entry)
        return;
    if (entry->Image.isEmpty()) {
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_WAIT"));
        return;
    }
    OpenEntryNow(*entry);
}

// The entry is copied because the list may be reset while the file is decoded, which would leave
// the pointer from Find dangling.
Task<> BrowerTab::OpenEntryNow(OSAGuideData entry) {
    const QImage picture = co_await Texture2DExt::DecodeFile(entry.Image.toLocalFile());
    if (!picture.isNull())
        ImageBrowerPopup::Show(picture, entry.Prompt);
}

void BrowerTab::SetSearchShown(bool on) {
    SetProperty(this, searchShown, on, &BrowerTab::searchShownChanged);
}

ImageBrowerPopup* ImageBrowerPopup::Show(const QImage& picture, const QString& prompt) {
    if (Ins())
        return nullptr;
    // The order of the two values is what SetParams relies on: picture at 0, prompt at 1.
    return ShowWithParamsAndMethod<ImageBrowerPopup>(kName, PopupShowMethod::NO_QUEUE,
                                                     {picture, prompt});
}

void ImageBrowerPopup::Dismiss() {
    if (ImageBrowerPopup* open = Ins())
        open->Hide();
}

ImageBrowerPopup* ImageBrowerPopup::Ins() {
    return qobject_cast<ImageBrowerPopup*>(Popups::Ins().FindOpen(kName));
}

QSizeF ImageBrowerPopup::FittedSize(QSizeF size, qreal maxX, qreal maxY) {
    QSizeF fitted = size;
    // Height is limited first, then width, and each step keeps the proportions. A size of 2000 by
    // 1000 within 800 by 600 becomes 1200 by 600, then 800 by 400.
    if (fitted.height() >= maxY && fitted.height() > 0)
        fitted = {maxY / size.height() * size.width(), maxY};
    if (fitted.width() >= maxX && size.width() > 0)
        fitted = {maxX, maxX / size.width() * size.height()};
    return fitted;
}

QString ImageBrowerPopup::LabelFor(const QString& prompt) {
    // The limit is higher than the cut, so a prompt of 60 characters shows whole, while one of 65
    // is cut to 50 and gets the dots.
    const QString shown =
        prompt.size() > kPromptShown ? StringExt::Left(prompt, kPromptCut) + "..." : prompt;
    // Escaping follows the cut, so an entity such as &amp; cannot be split, and signs like < in a
    // prompt show as text.
    return "<b>" + qtTrId("TXT_BROWSER_PROMPT").toHtmlEscaped() + "</b>" + shown.toHtmlEscaped();
}

void ImageBrowerPopup::SetParams(const ScreenParams& params) {
    picture = params.at(0).As<QImage>();
    text = params.at(1).As<QString>();
    emit changed();
}

void ImageBrowerPopup::OnShow() {
    TrackingVelaManager::SendEventSelectFeature("get_prompt");
    GameManager::Ins().SetCurrAdsVisible(false);
    BasePopup::OnShow();
}

void ImageBrowerPopup::OnHide() {
    BasePopup::OnHide();
    // The callback captures nothing, so it can still run if the popup is destroyed within the half
    // second.
    Clock::Ins().After(0.5, TimeBase::Real, [] { GameManager::Ins().SetCurrAdsVisible(true); });
}

void ImageBrowerPopup::BtnTry_Onclick() {
    if (Hooks::Ins().tryImage)
        Guarded([this] { Hooks::Ins().tryImage(text); });
    TrackingVelaManager::SendEventUsingFeature("get_prompt");
    Hide();
}

} // namespace vela
