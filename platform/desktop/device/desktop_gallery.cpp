#include "platform/desktop/device/desktop_gallery.h"

#include "platform/engine/scene/stage.h"

#include <QMimeDatabase>

namespace zemko {
namespace {

/// "image/*" becomes one filter of every picture type that this machine knows.
QStringList NameFilters(const QString& title, const QString& mimeFilter) {
    const bool anySubtype = mimeFilter.endsWith("/*");
    const QString prefix = anySubtype ? mimeFilter.chopped(1) : mimeFilter;
    QStringList patterns;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes())
        if (anySubtype ? type.name().startsWith(prefix) : type.name() == prefix)
            for (const QString& suffix : type.suffixes())
                patterns << "*." + suffix;
    patterns.removeDuplicates();
    return {QString("%1 (%2)").arg(title, patterns.join(' ')), "* (*)"};
}

} // namespace

Task<std::optional<QString>> DesktopGallery::PickImage(QString title, QString mimeFilter) {
    QQuickItem* dialog = Stage::Ins().Instantiate(
        "ImagePicker", Stage::Layer::Overlay,
        {{"title", title}, {"nameFilters", NameFilters(title, mimeFilter)}});
    auto* relay = new ImagePickerAnswer(dialog);
    QObject::connect(dialog, SIGNAL(picked(QUrl)), relay, SLOT(OnPicked(QUrl)));
    QObject::connect(dialog, SIGNAL(cancelled()), relay, SLOT(OnCancelled()));
    const Task<std::optional<QString>> answer = relay->answer.GetTask();
    co_return co_await answer;
}

} // namespace zemko
