#pragma once

#include "platform/ports/device/image_gallery.h"

#include <QObject>
#include <QUrl>

namespace zemko {

/// Picks pictures in a sheet of the app's own, which opens where the last picture was found.
class DesktopGallery final : public ImageGallery {
public:
    /// The preference that keeps the folder of the last picture picked.
    static constexpr auto kLastFolderKey = "desktop.imagePickerFolder";

    Task<std::optional<QString>> PickImage(QString title, QString mimeFilter) override;
};

/// Hands the dialog's one answer to the task that waits for it: a picked file, or none once the
/// dialog has gone without one.
class ImagePickerAnswer : public QObject {
    Q_OBJECT

public:
    explicit ImagePickerAnswer(QObject* dialog) : QObject(dialog) {}
    ~ImagePickerAnswer() override { answer.Resolve(std::nullopt); }

    Deferred<std::optional<QString>> answer;

public slots:
    void OnPicked(const QUrl& file);
};

} // namespace zemko
