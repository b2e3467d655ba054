/*
 * Fills the history's three tabs. `LoadTab` restarts the paging state, which both grids share, and
 * takes a new `loadSerial`; then it reads the chat log or lists page 1 of a grid. `List` adds the
 * rows and starts one download per picture, and each download checks the serial after waiting, so
 * that results of an abandoned load are dropped. Further pages follow from a drag, or by
 * themselves when failed pictures leave a grid short. The chat log outlives the popup in
 * `HistoryState` and is fetched again only when marked stale.
 */
#include "app/image/history/history_tab.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/cheat/data_fake.h"
#include "app/backend/client/game_service.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "app/image/history/history_popups.h"
#include "app/image/share/picture_source.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "platform/engine/scene/property.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace vela {
namespace {

/// What outlives one showing of the history.
struct HistoryState : Service<HistoryState> {
    bool isNewHistoryText = true;
    std::vector<ChatData> chatLog;
};

// Asks only for a known format and a non-empty size, without decoding the pixels. Empty bytes give
// false.
bool IsPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && !reader.size().isEmpty();
}

} // namespace

// Keeps the old rows, so the next showing has something to display while the log is fetched;
// `ForgetChatLog` drops them as well.
void HistoryTab::MarkChatLogStale() {
    HistoryState& state = HistoryState::Ins();
    state.isNewHistoryText = true;
}

void HistoryTab::ForgetChatLog() {
    HistoryState::Ins().chatLog.clear();
    MarkChatLogStale();
}

namespace {} // namespace

void HistoryTab::OnEnable() {
    BasePopup::OnEnable();
    // The stored rows go in first, since `LoadTabText` fills the list only when it fetches a new
    // log.
    OSAText->AddData(HistoryState::Ins().chatLog);
    LoadTab(currentTab < 0 ? TextTab : currentTab);
}

void HistoryTab::OnDisable() {
    // Comes first so that running downloads find their serial outdated and leave the emptied grids
    // alone. The grids are cleared before the folder, as their rows point to files in it.
    ++loadSerial;
    historyTextToImageOSA->ResetItems();
    historyImageToImageOSA->ResetItems();
    // A link at its name is left as it is, and what it leads to is not emptied.
    Files::RemoveOwnFolder(Runtime::Current().Options().dataDir, kCacheFolder);
    BasePopup::OnDisable();
}

void HistoryTab::LoadTab(int tab) {
    SetProperty(this, currentTab, std::clamp(tab, 0, 2), &HistoryTab::currentTabChanged);
    PageHistory = 1;
    CurrentCountImgLoaded = 0;
    MaxContent = 10;
    MaxPage = 0;
    // Also raised for the text tab, so leaving a grid abandons its downloads.
    const quint64 serial = ++loadSerial;
    if (currentTab == TextTab)
        LoadTabText();
    else
        LoadTabImages(static_cast<Tab>(currentTab), serial);
}

void HistoryTab::LoadNextTextToImage() {
    // On page 3 of 3 the counter becomes 4, fails the test and is put back to 3. The serial stays
    // the same, because the new page joins the rows already shown.
    if (++PageHistory <= MaxPage)
        LoadTabImages(TextToImageTab, loadSerial);
    else
        PageHistory = MaxPage;
}

void HistoryTab::LoadNextImageToImage() {
    if (++PageHistory <= MaxPage)
        LoadTabImages(ImageToImageTab, loadSerial);
    else
        PageHistory = MaxPage;
}

void HistoryTab::OnEndDrag(bool upward, bool atEnd) {
    const double now = Clock::Ins().RealTime();
    // The count equals the limit only when a full page of 12 has finished. `lastNextPage` starts
    // at -3, so even a drag at time 0 passes the delay: 0 - (-3) is not below 3.
    if (!upward || !atEnd || now - lastNextPage < kDelayLoad ||
        CurrentCountImgLoaded != LimitImgLoaded || currentTab == TextTab)
        return;
    lastNextPage = now;
    if (currentTab == TextToImageTab)
        LoadNextTextToImage();
    else
        LoadNextImageToImage();
}

Task<> HistoryTab::LoadTabText() {
    HistoryState& state = HistoryState::Ins();
    if (!state.isNewHistoryText)
        co_return;
    LoadingPopup::Show();
    SetLoading(true);
    const auto answer = co_await GameService::GetUserChatLog();
    SetLoading(false);
    LoadingPopup::Dismiss();
    // The stale mark stays set here, so the next visit to the tab asks again, and the rows shown
    // meanwhile remain.
    if (!answer || !answer->data || answer->data->empty())
        co_return;
    std::vector<ChatData> rows;
    for (const auto& entry : *answer->data)
        rows.push_back({entry.content, entry.role == "user" ? 0 : 1, {}, true});
    // Copied here, because the list below takes `rows` by move.
    HistoryState::Ins().chatLog = rows;
    HistoryState::Ins().isNewHistoryText = false;
    OSAText->AddData(std::move(rows));
}

Task<> HistoryTab::LoadTabImages(Tab tab, quint64 serial) {
    if (Cheat::IsFakeDataAll()) {
        LoadCanned(tab);
        co_return;
    }
    // Remembered before waiting, since `PageHistory` may have changed by the time the answer is
    // in.
    const int page = PageHistory;
    LoadingPopup::Show();
    SetLoading(true);
    bool listed = false;
    try {
        // The two logs differ only in the kind of their entries.
        const auto listPage = [&](const auto& answer) {
            if (serial != loadSerial || !answer || !answer->data || answer->data->docs.empty())
                return false;
            // The totals are taken from the first page and hold for the whole load.
            if (page <= 1) {
                MaxContent = answer->data->totalDocs;
                MaxPage = answer->data->totalPages;
            }
            // Ids continue over the pages: page 1 starts at 0 and page 3 at 12 * 2 = 24.
            List(tab, answer->data->docs, LimitImgLoaded * (page - 1));
            return true;
        };
        if (tab == TextToImageTab)
            listed = listPage(co_await GameService::GetUserTxt2ImageLog(page, LimitImgLoaded));
        else
            listed = listPage(co_await GameService::GetUserImg2ImageLog(page, LimitImgLoaded));
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
    }
    SetLoading(false);
    LoadingPopup::Dismiss();
    // The page is asked for again by the next drag.
    if (!listed && serial == loadSerial && page > 1)
        PageHistory = page - 1;
}

void HistoryTab::LoadCanned(Tab tab) {
    // `List` is not reached when there is no canned data, so the old rows are cleared here.
    Grid(tab)->ResetItems();
    PageHistory = 1;
    const auto listCanned = [&](const auto& canned) {
        MaxContent = canned.data ? static_cast<int>(canned.data->docs.size()) : 0;
        MaxPage = 1;
        if (canned.data)
            List(tab, canned.data->docs, 0);
    };
    if (tab == TextToImageTab)
        listCanned(DataFake::GetText2ImgHistory());
    else
        listCanned(DataFake::GetImg2ImgHistory());
}

template <class Entry>
void HistoryTab::List(Tab tab, const std::vector<Entry>& docs, int firstId) {
    UIHistoryOSA* grid = Grid(tab);
    if (firstId == 0)
        grid->ResetItems();
    CurrentCountImgLoaded = 0;
    std::vector<OSAHistoryData> page;
    for (std::size_t index = 0; index < docs.size(); ++index) {
        OSAHistoryData entry;
        entry.id = firstId + static_cast<int>(index);
        entry.Prompt = docs[index].imagePrompt;
        entry.ImageURL = docs[index].imageData;
        // Decided at compile time, so entries of the other log need no `imageOrigin` member.
        if constexpr (std::is_same_v<Entry, Img2ImageData>)
            entry.ImageRootURL = docs[index].imageOrigin;
        grid->AddItem(entry);
        page.push_back(entry);
    }
    // A second pass, so that the whole page is in the grid before the first download can look up
    // its row or trigger the removal of failed ones.
    for (const OSAHistoryData& entry : page) {
        GetImageFromURL(loadSerial, tab, entry.id, entry.ImageURL, false);
        if (!entry.ImageRootURL.isEmpty())
            GetImageFromURL(loadSerial, tab, entry.id, entry.ImageRootURL, true);
    }
}

// `address` is taken by value because the coroutine outlives the row it came from. Empty `bytes`
// stand for failure, whether the download threw or the content is no picture.
Task<> HistoryTab::GetImageFromURL(quint64 serial, Tab tab, int id, QString address,
                                   bool isSource) {
    QByteArray bytes;
    try {
        bytes = co_await PictureSource::Bytes(address);
        if (!co_await RunInBackground([bytes] { return IsPicture(bytes); }))
            bytes.clear();
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
        bytes.clear();
    }
    // A picture of an earlier visit, or of another tab or load, is not this grid's.
    if (serial != loadSerial || !IsActive())
        co_return;
    UIHistoryOSA* grid = Grid(tab);
    // Failures count too, but source pictures don't, so a full page reaches 12 in both grids.
    if (!isSource)
        ++CurrentCountImgLoaded;
    if (bytes.isEmpty()) {
        grid->SetErrorImg(id, isSource);
    } else {
        // Load 5, tab 2, entry 13 gives "5-2-13", and "5-2-13-origin" for its source. With the
        // serial in the name, a later load does not overwrite these files.
        const QString file =
            QString("%1-%2-%3%4").arg(serial).arg(int(tab)).arg(id).arg(isSource ? "-origin" : "");
        try {
            const QString path = co_await RunInBackground(
                [bytes, file, root = Runtime::Current().Options().dataDir] {
                    const QString path = Files::OwnFolder(root, kCacheFolder) + '/' + file;
                    Files::Write(path, bytes);
                    return path;
                });
            // The popup may have closed or changed tab during the write, so the serial is checked
            // again.
            if (serial != loadSerial)
                co_return;
            if (isSource)
                grid->SetImageRootAt(id, QUrl::fromLocalFile(path));
            else
                grid->SetImageAIAt(id, QUrl::fromLocalFile(path));
        } catch (const std::exception& error) {
            Log::Warning(QString::fromUtf8(error.what()));
            grid->SetErrorImg(id, isSource);
        }
    }
    if (!isSource && CurrentCountImgLoaded == LimitImgLoaded &&
        grid->RemoveItemsInvalid(MaxContent, LimitImgLoaded)) {
        // Counts as a page request, so a drag in the next 3 seconds does not ask for yet another
        // page.
        lastNextPage = Clock::Ins().RealTime();
        CurrentCountImgLoaded = 0;
        if (tab == TextToImageTab)
            LoadNextTextToImage();
        else
            LoadNextImageToImage();
    }
}

void HistoryTab::OpenEntry(int id) {
    // The text tab has no grid, so tab 0 is raised to 1, the text-to-image one.
    const UIHistoryOSA* grid = Grid(static_cast<Tab>(std::max(currentTab, 1)));
    const OSAHistoryData* entry = grid->Find(id);
    if (!entry)
        return;
    if (entry->Image.isEmpty()) {
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_WAIT"));
        return;
    }
    // An image-to-image entry whose source picture has not arrived, or failed, opens as a single
    // picture.
    OpenEntryNow(*entry, entry->ImageRootURL.isEmpty() || entry->ImageRoot.isEmpty());
}

// Works on a copy, as the grid may drop or move the entry while the files are decoded.
Task<> HistoryTab::OpenEntryNow(OSAHistoryData entry, bool textToImage) {
    const auto decode = [](const QUrl& file) {
        return Texture2DExt::DecodeFile(file.toLocalFile());
    };
    const QImage picture = co_await decode(entry.Image);
    if (picture.isNull())
        co_return;
    if (textToImage) {
        HistoryTextToImagePopup::Show({entry.Prompt, {picture}, {}});
        co_return;
    }
    const QImage origin = co_await decode(entry.ImageRoot);
    HistoryImageToImagePopup::Show({entry.Prompt, picture, origin});
}

void HistoryTab::SetLoading(bool on) {
    // A counter rather than a flag: when two loads overlap, the first to end takes it from 2 to 1
    // and `IsLoading` stays true. Each call with true needs one with false.
    loading += on ? 1 : -1;
    emit loadingChanged();
}

} // namespace vela
