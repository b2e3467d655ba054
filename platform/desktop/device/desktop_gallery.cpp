#include "platform/desktop/device/desktop_gallery.h"

#include "platform/engine/scene/stage.h"

#include <QMimeDatabase>
#include <QQuickWindow>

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
    QQuickWindow* window = Stage::Ins().Window();
    const QObjectList before = window ? window->children() : QObjectList();
    QQuickItem* dialog = Stage::Ins().Instantiate(
        "ImagePicker", Stage::Layer::Overlay,
        {{"title", title}, {"nameFilters", NameFilters(title, mimeFilter)}});
    // Without a system dialog, Qt draws its own as a popup that belongs to the window, where it
    // would stay, with its pictures, after the picker has gone. It goes with the picker instead.
    if (window)
        for (QObject* child : window->children())
            if (child->inherits("QQuickPopup") && !before.contains(child))
                child->setParent(dialog);
    auto* relay = new ImagePickerAnswer(dialog);
    QObject::connect(dialog, SIGNAL(picked(QUrl)), relay, SLOT(OnPicked(QUrl)));
    QObject::connect(dialog, SIGNAL(cancelled()), relay, SLOT(OnCancelled()));
    const Task<std::optional<QString>> answer = relay->answer.GetTask();
    co_return co_await answer;
}

} // namespace zemko
