#pragma once

#include "platform/ports/cloud/cloud_app.h"

#include <QUrl>

namespace zemko {

enum class LinkPathLength { Default, Short, Unguessable };

struct DynamicLink {
    QUrl link;
    QString uriPrefix;
    QString iosBundleId;
    QString androidPackageName;
};

/// Short links that open the app.
class CloudLinks : public Port<CloudLinks> {
public:
    virtual Task<QUrl> Shorten(DynamicLink link, LinkPathLength pathLength) = 0;

    /// The app was opened through a link; the argument is the long one. For the link that started
    /// this run it is raised during CloudApp::CheckDependencies().
    Event<const QUrl&> linkReceived;
};

} // namespace zemko
