#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"
#include "platform/engine/scene/component.h"

#include <QAbstractListModel>
#include <QImage>
#include <QUrl>

namespace vela {

/// One result of the prompt browser. Its picture is a file in the browser's cache, which the grid
/// decodes at the size it shows.
struct OSAGuideData {
    int id = -1;
    QString ImageURL;
    QString Prompt;
    QUrl Image;

    OSAGuideData Clone() const { return *this; }
};

/// The browser's grid, matched to its downloads by id.
class UIGuideOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The browser has one")

public:
    enum Role { EntryId = Qt::UserRole, Prompt, Picture };

    using QAbstractListModel::QAbstractListModel;

    void AddItem(const OSAGuideData& entry);
    void ResetItems();
    void SetImageAt(int id, const QUrl& picture);
    /// None for an empty grid.
    std::optional<QString> GetRandomPrompt() const;
    const OSAGuideData* Find(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<OSAGuideData> guideData;
};

/// The prompt browser: example pictures with the prompts that made them, found by the outside
/// prompt-search service. A drag up past the end of the grid replaces it with the next batch, at
/// most once in 5 s.
class BrowerTab : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIGuideOSA* guideOSA READ Grid CONSTANT)
    Q_PROPERTY(QString inputPrompt MEMBER inputPrompt NOTIFY inputPromptChanged)
    Q_PROPERTY(bool searchShown MEMBER searchShown NOTIFY searchShownChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    /// The empty grid's title: that nothing matched, or that the search failed.
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle NOTIFY loadingChanged)
    /// Under it, why the search failed; nothing when it only matched nothing.
    Q_PROPERTY(QString emptyHint MEMBER emptyHint NOTIFY loadingChanged)

public:
    /// The cache of the prompts' pictures, within the data folder.
    static constexpr char kCacheFolder[] = "BrowserCache";

    static constexpr int kMaxImage = 50;
    static constexpr double kCoolDown = 5;
    static constexpr int kLeastForNext = 5;

    Q_INVOKABLE void ShowTab();
    /// The prompt button: searches the words from the start.
    Q_INVOKABLE void SearchPrompt();
    Q_INVOKABLE void ShowFrameSearch() { SetSearchShown(!searchShown); }
    Q_INVOKABLE void OnEndDrag(bool upward, bool atEnd);
    Q_INVOKABLE void OpenEntry(int id);
    Task<> LoadImageURL();
    void NewListOSA();
    bool IsPromptEmpty() const { return inputPrompt.trimmed().isEmpty(); }

    UIGuideOSA* Grid() const { return guideOSA; }
    bool IsLoading() const { return loading; }

    int indexText = 0;
    int index = -1;
    int MaxPage = 5;
    int CurrentPage = 1;
    bool enableLoadImage = true;

signals:
    void inputPromptChanged();
    void searchShownChanged();
    void loadingChanged();

protected:
    void OnEnable() override { ShowTab(); }
    void OnDisable() override;

private:
    Task<> GetImageFromURL(quint64 serial, OSAGuideData entry);
    Task<> OpenEntryNow(OSAGuideData entry);
    void SetSearchShown(bool on);

    UIGuideOSA* const guideOSA = new UIGuideOSA(this);
    QString inputPrompt;
    bool searchShown = false;
    bool loading = false;
    QString emptyTitle = qtTrId("TXT_BROWSER_EMPTY");
    QString emptyHint;
    quint64 loadSerial = 0;
    double coolDownEnds = 0;
};

/// One example picture with its prompt, and a button that takes the prompt to the picture tab.
class ImageBrowerPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QSizeF pictureSize READ PictureSize NOTIFY changed)
    /// Markup, with the prompt escaped.
    Q_PROPERTY(QString promptText READ PromptText NOTIFY changed)

public:
    static constexpr auto kName = "ImageBrower";
    static constexpr qreal kMaxSize = 680;

    /// What it asks of the main screen, which fills it in.
    struct Hooks : Service<Hooks> {
        std::function<void(const QString&)> tryImage;
    };

    /// None while one is open.
    static ImageBrowerPopup* Show(const QImage& picture, const QString& prompt);
    static void Dismiss();
    static ImageBrowerPopup* Ins();

    /// The size of the picture within the limits, keeping its shape; a small one keeps its own.
    static QSizeF FittedSize(QSizeF size, qreal maxX = kMaxSize, qreal maxY = kMaxSize);
    /// "<b>Prompt: </b>" and the prompt, of which at most 50 characters are shown.
    static QString LabelFor(const QString& prompt);

    Q_INVOKABLE void BtnTry_Onclick();

    QSizeF PictureSize() const { return FittedSize(picture.size()); }
    QString PromptText() const { return LabelFor(text); }

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    QImage picture;
    QString text;
};

} // namespace vela
