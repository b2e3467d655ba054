#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

#include <QImage>

namespace vela {

struct HistoryTextToImageData {
    QString Prompt;
    /// One picture.
    std::vector<QImage> Images;
    /// The bubble of the picture tab that the picture belongs to; empty from the history.
    QString IdChatData;
};

struct HistoryImageToImageData {
    QString Prompt;
    QImage ImageAI;
    QImage ImageRoot;
};

/// One picture, with share, save and close; a picture of the picture tab can also be deleted.
class HistoryTextToImagePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString prompt READ Prompt NOTIFY changed)
    Q_PROPERTY(bool deletable READ Deletable NOTIFY changed)

public:
    static constexpr auto kName = "HistoryTextToImage";

    static HistoryTextToImagePopup* Show(HistoryTextToImageData data);

    Q_INVOKABLE void OnChangeDeleteClicked();

    QImage Picture() const { return data.Images.empty() ? QImage() : data.Images.front(); }
    QString Prompt() const { return data.Prompt; }
    bool Deletable() const { return !data.IdChatData.isEmpty(); }

    /// Asked to delete the bubble of that id.
    Event<const QString&> deleteRequested;

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;

    HistoryTextToImageData data;
};

/// The uploaded picture and the result of an image-to-image job, as two pages.
class HistoryImageToImagePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage imageAI READ ImageAI NOTIFY changed)
    Q_PROPERTY(QImage imageRoot READ ImageRoot NOTIFY changed)
    Q_PROPERTY(QString prompt READ Prompt NOTIFY changed)
    /// 0 shows the uploaded picture, 1 the result.
    Q_PROPERTY(int page READ Page WRITE SetPage NOTIFY pageChanged)
    Q_PROPERTY(QImage current READ Current NOTIFY pageChanged)

public:
    static constexpr auto kName = "HistoryImageToImage";

    static HistoryImageToImagePopup* Show(HistoryImageToImageData data);

    Q_INVOKABLE void OnOriginClicked() { SetPage(0); }
    Q_INVOKABLE void OnAIDrawClicked() { SetPage(1); }

    QImage ImageAI() const { return data.ImageAI; }
    QImage ImageRoot() const { return data.ImageRoot; }
    QString Prompt() const { return data.Prompt; }
    int Page() const { return page; }
    void SetPage(int index);
    QImage Current() const { return page == 0 ? data.ImageRoot : data.ImageAI; }

signals:
    void changed();
    void pageChanged();

private:
    void SetParams(const ScreenParams& params) override;

    HistoryImageToImageData data;
    int page = 1;
};

} // namespace vela
