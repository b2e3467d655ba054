#pragma once

#include "app/backend/client/image_answers.h"
#include "platform/engine/scene/component.h"

#include <QVariantList>

namespace vela {

/// Sample pictures that take turns every 7 s while a picture job runs. Hiding it cuts a turn
/// short; the next one comes 7 s after it shows again.
class UITabImageWaitingHandler : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int curTab READ CurTab NOTIFY curTabChanged)
    /// The sample pictures that have arrived, one for each page.
    Q_PROPERTY(QVariantList images READ Images NOTIFY imagesChanged)

public:
    static constexpr int kPages = 3;
    static constexpr double kTurnSeconds = 7;

    int CurTab() const { return curTab; }
    QVariantList Images() const;

    std::vector<ImageDataEnd> imageDataEnds;

signals:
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
