/*
 * Offers layouts a button action that opens a link and a text with the application's version.
 */
#pragma once

#include "framework/core/device/application_ext.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// Opens `link` in the system's browser.
class UIOpenLinkButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link MEMBER link)

public:
    // The link is read at the time of the call, so a changed `link` counts from the next one.
    Q_INVOKABLE void Open() const {
        Guarded([this] { LinkUrl(link).Open(); });
    }

private:
    QString link;
};

class UIVersionText : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // Version 1.2 reads "v1.2".
    static QString Text() { return 'v' + EngineSettings::Version(); }
};

} // namespace zemko
