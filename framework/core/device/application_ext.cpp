/*
 * Thin calls to the platform for store pages, links, the clipboard and the build number. Store
 * pages and links both end in OpenAddress(), which also handles an address that nothing opens.
 */
#include "framework/core/device/application_ext.h"

#include "framework/core/device/open_address.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/addresses.h"
#include "platform/ports/device/platform_classes.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zemko {

void ApplicationExt::OpenStore(const QString& identifier, std::function<void()> then) {
    const QString& id = identifier.isEmpty() ? EngineSettings::Ins().identifier : identifier;
    // Encoding keeps characters such as & in the id from being read as part of the query.
    OpenAddress("market://details?id=" + QUrl::toPercentEncoding(id), std::move(then));
}

void ApplicationExt::OpenStoreReview() {
    OpenStore();
}

void LinkUrl::Open() const {
    OpenAddress(Addresses::Resolve(url));
}

void Clipboard::Copy(const QString& content) {
    QGuiApplication::clipboard()->setText(content);
}

QString Clipboard::Paste() {
    return QGuiApplication::clipboard()->text();
}

int BundleVersion::Code() {
    return PlatformClasses::Ins().CallStatic("com.zemkos.AndroidNative", "GetVersionCode").toInt();
}

} // namespace zemko
