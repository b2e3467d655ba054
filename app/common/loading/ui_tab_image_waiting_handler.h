#pragma once

#include "app/backend/client/image_answers.h"
#include "framework/ui/tabs/ui_pages.h"
#include "platform/engine/scene/component.h"

#include <QVariantList>

namespace vela {

/// Sample pictures that take turns every 7 s while a picture job runs. Hiding it cuts a turn
/// short; the next one comes 7 s after it shows again.
class UITabImageWaitingHandler : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The three pages, which can also be swiped.
    Q_PROPERTY(zemko::UIPages* pages MEMBER UIPagesImage NOTIFY pagesChanged)
    Q_PROPERTY(int curTab READ CurTab NOTIFY curTabChanged)
    /// The picture of each page; an empty one until its sample has arrived.
    Q_PROPERTY(QVariantList images READ Images NOTIFY imagesChanged)

public:
    static constexpr int kPages = 3;
    static constexpr double kTurnSeconds = 7;

    int CurTab() const { return curTab; }
    QVariantList Images() const;

    std::vector<ImageDataEnd> imageDataEnds;
    zemko::UIPages* UIPagesImage = nullptr;

signals:
    void pagesChanged();
    void curTabChanged();
    void imagesChanged();

protected:
    void OnEnable() override;

private:
    Routine Turn();
    /// A random sample, into the page of that index.
    Task<> LoadSprite(int page);

    int curTab = 0;
    std::array<QImage, kPages> images;
};

} // namespace vela
