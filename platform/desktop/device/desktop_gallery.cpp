#include "platform/desktop/device/desktop_gallery.h"

#include "platform/engine/scene/popups.h"
#include "platform/engine/storage/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace zemko {
namespace {

/// "image/*" becomes the patterns of every picture type that this machine knows.
QStringList NameFilters(const QString& mimeFilter) {
    const bool anySubtype = mimeFilter.endsWith("/*");
    const QString prefix = anySubtype ? mimeFilter.chopped(1) : mimeFilter;
    QStringList patterns;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes())
        if (anySubtype ? type.name().startsWith(prefix) : type.name() == prefix)
            for (const QString& suffix : type.suffixes())
                patterns << "*." + suffix;
    patterns.removeDuplicates();
    return patterns;
}

/// The folder of the last picture picked, while it is there; else the user's pictures.
QUrl StartFolder() {
    const QString last = Preferences::Ins().GetString(DesktopGallery::kLastFolderKey);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QUrl::fromLocalFile(last);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

} // namespace

void ImagePickerAnswer::OnPicked(const QUrl& file) {
    const QString path = file.toLocalFile();
    if (!path.isEmpty())
        Preferences::Ins().SetString(DesktopGallery::kLastFolderKey,
                                     QFileInfo(path).absolutePath());
    answer.Resolve(path.isEmpty() ? std::nullopt : std::optional(path));
    QMetaObject::invokeMethod(parent(), "Hide");
}

Task<std::optional<QString>> DesktopGallery::PickImage(QString title, QString mimeFilter) {
    // A sheet over the page like any other popup, so that it holds the presses and the keyboard
    // as they do; any way of closing it but a pick answers none.
    UIPopup* dialog = Popups::Ins().Create(
        "ImagePicker",
        {{"title", title}, {"nameFilters", NameFilters(mimeFilter)}, {"folder", StartFolder()}});
    auto* relay = new ImagePickerAnswer(dialog);
    QObject::connect(dialog, SIGNAL(picked(QUrl)), relay, SLOT(OnPicked(QUrl)));
    Popups::Ins().Show(dialog, false);
    const Task<std::optional<QString>> answer = relay->answer.GetTask();
    co_return co_await answer;
}

} // namespace zemko
