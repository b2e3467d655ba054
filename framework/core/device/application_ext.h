#pragma once

#include "platform/base/json.h"

#include <functional>

namespace zemko {

namespace ApplicationExt {

/// Opens an app's store page; this app's when `identifier` is empty. `then` runs once the page
/// has been shown (see OpenAddress()).
void OpenStore(const QString& identifier = {}, std::function<void()> then = {});
void OpenStoreReview();

} // namespace ApplicationExt

/// An address that a setting or a screen holds.
class LinkUrl {
public:
    LinkUrl() = default;
    explicit LinkUrl(QString url) : url(std::move(url)) {}

    void Open() const;

private:
    QString url;

    BOOST_DESCRIBE_CLASS(LinkUrl, (), (), (), (url))
};

namespace Clipboard {

void Copy(const QString& content);
QString Paste();

} // namespace Clipboard

namespace BundleVersion {

/// The number of this build, as the platform reports it.
int Code();

} // namespace BundleVersion
} // namespace zemko
