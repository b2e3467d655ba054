#pragma once

#include "platform/ports/device/image_gallery.h"

#include <QObject>
#include <QUrl>

namespace zemko {

/// Picks pictures with the system's file dialog.
class DesktopGallery final : public ImageGallery {
public:
    Task<std::optional<QString>> PickImage(QString title, QString mimeFilter) override;
};

/// Hands the dialog's one answer to the task that waits for it.
class ImagePickerAnswer : public QObject {
    Q_OBJECT

public:
    explicit ImagePickerAnswer(QObject* dialog) : QObject(dialog) {}
    ~ImagePickerAnswer() override { answer.Resolve(std::nullopt); }

    Deferred<std::optional<QString>> answer;

public slots:
    void OnPicked(const QUrl& file) {
        const QString path = file.toLocalFile();
        answer.Resolve(path.isEmpty() ? std::nullopt : std::optional(path));
        Close();
    }
    void OnCancelled() { Close(); }

private:
    // A dialog that is destroyed while it is open keeps its pictures until the program ends.
    void Close() {
        QMetaObject::invokeMethod(parent(), "close");
        parent()->deleteLater();
    }
};

} // namespace zemko
