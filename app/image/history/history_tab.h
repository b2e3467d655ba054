#pragma once

#include "app/backend/client/image_answers.h"
#include "app/image/history/history_models.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The history: the chat log, and the text-to-image and image-to-image pictures, which the
/// backend lists 12 at a time. Dragging a grid up past its end lists the next page once every
/// picture of the last one has finished. Pictures are kept as files in a cache folder that is
/// emptied when the history closes, and answers of an earlier visit or tab are dropped.
class HistoryTab : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentTab READ CurrentTab WRITE LoadTab NOTIFY currentTabChanged)
    Q_PROPERTY(vela::UICollectionChatOSA* OSAText READ TextList CONSTANT)
    Q_PROPERTY(vela::UIHistoryOSA* historyTextToImageOSA READ TextGrid CONSTANT)
    Q_PROPERTY(vela::UIHistoryOSA* historyImageToImageOSA READ PictureGrid CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)

public:
    /// The cache of the history's pictures, within the data folder.
    static constexpr char kCacheFolder[] = "HistoryCache";

    static constexpr auto kName = "History";
    enum Tab { TextTab, TextToImageTab, ImageToImageTab };
    Q_ENUM(Tab)

    static constexpr int kLimitImgLoaded = 12;
    static constexpr double kDelayLoad = 3;

    /// The chat log must be read again: a message was sent, or another user signed in.
    static void MarkChatLogStale();
    /// Another user: the rows read so far are not theirs.
    static void ForgetChatLog();

    Q_INVOKABLE void LoadTab(int tab);
    void LoadNextTextToImage();
    void LoadNextImageToImage();
    /// The end of a drag on a grid: `upward` when it ended higher than it began, `atEnd` when the
    /// grid rests at or past its end.
    Q_INVOKABLE void OnEndDrag(bool upward, bool atEnd);
    /// Opens the picture of that entry, or says that it is still on its way.
    Q_INVOKABLE void OpenEntry(int id);

    int CurrentTab() const { return currentTab; }
    UICollectionChatOSA* TextList() const { return OSAText; }
    UIHistoryOSA* TextGrid() const { return historyTextToImageOSA; }
    UIHistoryOSA* PictureGrid() const { return historyImageToImageOSA; }
    bool IsLoading() const { return loading > 0; }

    int PageHistory = 1;
    int CurrentCountImgLoaded = 0;
    int MaxContent = 10;
    int MaxPage = 0;
    int LimitImgLoaded = kLimitImgLoaded;

signals:
    void currentTabChanged();
    void loadingChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> LoadTabText();
    Task<> LoadTabImages(Tab tab, quint64 serial);
    void LoadCanned(Tab tab);
    template <class Entry>
    void List(Tab tab, const std::vector<Entry>& docs, int firstId);
    Task<> GetImageFromURL(quint64 serial, Tab tab, int id, QString address, bool isSource);
    Task<> OpenEntryNow(OSAHistoryData entry, bool textToImage);
    UIHistoryOSA* Grid(Tab tab) const {
        return tab == ImageToImageTab ? historyImageToImageOSA : historyTextToImageOSA;
    }
    void SetLoading(bool on);

    UICollectionChatOSA* const OSAText = new UICollectionChatOSA(this);
    UIHistoryOSA* const historyTextToImageOSA = new UIHistoryOSA(this);
    UIHistoryOSA* const historyImageToImageOSA = new UIHistoryOSA(this);
    int currentTab = -1;
    /// Each load of a grid has its own, and answers of another are dropped.
    quint64 loadSerial = 0;
    double lastNextPage = -kDelayLoad;
    int loading = 0;
};

} // namespace vela
