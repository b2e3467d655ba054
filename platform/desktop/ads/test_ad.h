#pragma once

#include "platform/engine/scene/popups.h"
#include "platform/ports/ads/mediation.h"

namespace zemko {

/// Stands in for a full-screen ad. A rewarded one gives its reward after a few seconds.
class TestAd : public UIPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rewarded MEMBER rewarded NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft NOTIFY changed)
    /// The ads manager's name of the format that it stands in for, such as "INTER".
    Q_PROPERTY(QString format MEMBER format NOTIFY changed)

public:
    static void Present(AdCallbacks& callbacks, const QString& format);

signals:
    void changed();

private:
    bool rewarded = false;
    int secondsLeft = 0;
    QString format;
};

/// The loading and showing of one full-screen format, for every stand-in network.
class TestAdUnit : public Trackable {
public:
    TestAdUnit(AdCallbacks& callbacks, QString format)
        : callbacks(callbacks), format(std::move(format)) {}

    void Load();
    bool IsReady() const { return ready; }
    void Show(const QString& adUnit);

private:
    AdCallbacks& callbacks;
    const QString format;
    bool ready = false;
};

/// Provides both mediation SDKs and the AdMob bridge class, which all draw test ads.
void ProvideTestAds();
void RegisterTestAdmobBridge();

inline constexpr auto kTestAdSource = "Test ads";

} // namespace zemko
