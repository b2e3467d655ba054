/*
 * Provides the small texts and links of the splash layouts. The percent label stores its text and
 * renews it when the bar reports a change, whereas the platform and version texts are put together
 * each time they are read. Their change signals make bindings read them again after a property is
 * set.
 */
#pragma once

#include "app/backend/namespace.h"
#include "framework/core/device/open_address.h"
#include "framework/core/scene/progressor.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/scene/property.h"

#include <cmath>

namespace vela {

/// A bar's progress in whole percent, of which a half goes to the even neighbour.
class SplashProgressPercent : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::Progressor* slider MEMBER slider)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    void SetPercent() {
        // Under the default rounding mode a progress of 0.125 gives 12.5 and shows 12%, while
        // 0.375 gives 37.5 and shows 38%.
        SetProperty(this, text, QString("%1%").arg(std::lrint(slider->Progress() * 100)),
                    &SplashProgressPercent::textChanged);
    }

signals:
    void textChanged();

private:
    void OnCreate() override {
        connect(slider, &Progressor::changed, this, &SplashProgressPercent::SetPercent);
        // The connection reports only later changes, so the first text is set by hand. The slider
        // must be assigned before this runs.
        SetPercent();
    }

    Progressor* slider = nullptr;
    QString text;
};

// Holds no address of its own; the layout supplies both.
class UIPolicyTouHyperlink : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString privacyPolicyURL MEMBER privacyPolicyURL)
    Q_PROPERTY(QString termsOfUseURL MEMBER termsOfUseURL)

public:
    Q_INVOKABLE void OnButtonPolicyClicked() { zemko::OpenAddress(privacyPolicyURL); }
    Q_INVOKABLE void OnButtonTermsClicked() { zemko::OpenAddress(termsOfUseURL); }

private:
    QString privacyPolicyURL;
    QString termsOfUseURL;
};

/// Picks one of two texts by the device's platform.
class UITextAndroidOrIOS : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString androidText MEMBER androidText NOTIFY changed)
    Q_PROPERTY(QString iOSText MEMBER iOSText NOTIFY changed)
    Q_PROPERTY(QString subscriptionText READ Text NOTIFY changed)

public:
    QString Text() const {
        // Any platform other than Android takes iOSText.
        return EngineSettings::Ins().platform == DevicePlatform::Android ? androidText : iOSText;
    }

signals:
    void changed();

private:
    QString androidText;
    QString iOSText;
};

class UIVersion : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix MEMBER prefix NOTIFY changed)
    Q_PROPERTY(QString suffix MEMBER suffix NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    // Joins the parts as they are, so a space between them has to come from the parts themselves.
    QString Text() const { return prefix + EngineSettings::Version() + suffix; }

signals:
    void changed();

private:
    QString prefix = "Version";
    QString suffix;
};

} // namespace vela
