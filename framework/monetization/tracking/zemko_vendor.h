#pragma once

#include "framework/analytics/tracking_event.h"
#include "framework/core/net/web_request_builder.h"

namespace zemko {

/// Reports to our own tracking server, in plain forms that are never retried.
class ZemkoVendor : public TrackingVendor, public Trackable {
public:
    void Init() override;
    void OnEvent(const TrackingEventPtr& event) override;
    void OnUserLogin(const QString& authId) override;
    /// Sends the day's average session, and waits a moment for it to leave.
    void OnApplicationQuit() override;

private:
    using Params = OrderedMap<QString, FormValue>;

    Task<> SendAppOpen();
    FormFields CreateParams(Params own) const;
    static QString GetRequestUrl(const QString& eventName);
    void Post(const QString& eventName, Params own) const;

    QString userId;
    double initTimePoint = 0;
    float lastSessionTime = 0;
    int playInDateCount = 0;
};

} // namespace zemko
