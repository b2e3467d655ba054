#pragma once

#include "app/backend/manager/game_broker.h"
#include "app/common/pictures/upload_image.h"
#include "platform/engine/scene/component.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace vela {

/// Raises the broker's scopes of the earlier game, which nothing in the app raises.
class RetiredDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Notify(const QString& scope) { GameBroker::Notify({scope}); }

    /// Keeps a drawn picture where the earlier avatar widget looks for one.
    Q_INVOKABLE void KeepSampleAvatar() {
        QImage sample(128, 128, QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        QPainter painter(&sample);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 128, 128);
        fill.setColorAt(0, QColor(0x6C, 0x4D, 0xF0));
        fill.setColorAt(1, QColor(0xFF, 0xC8, 0x57));
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(0, 0, 128, 128);
        painter.end();
        const QString path = UploadImage::AvatarPath();
        QDir().mkpath(QFileInfo(path).path());
        sample.save(path, "PNG");
    }
};

} // namespace vela
