/*
 * Abstract ports through which the app reports events, ad revenue and progress to four separate
 * SDKs. Calls return nothing, so a caller learns of no failure through them. Named parameters
 * travel in one shared map type that keeps their order.
 */
#pragma once

#include "platform/base/ordered_map.h"
#include "platform/engine/runtime.h"

#include <QVariant>

namespace zemko {

/// In the order they were given, each of its own kind.
using SdkParameters = OrderedMap<QString, QVariant>;

class CloudAnalytics : public Port<CloudAnalytics> {
public:
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    // Hours convert to this implicitly; seconds need an explicit cast, since they could lose
    // precision.
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void LogEvent(const QString& name, const SdkParameters& parameters) = 0;
};

/// Reports nothing until it has been started.
class AttributionSdk : public Port<AttributionSdk> {
public:
    /// Also starts its module for ad revenue.
    virtual void Start(const QString& developerKey, const QString& appId, bool debug) = 0;
    virtual void SendEvent(const QString& name, const SdkParameters& texts) = 0;
    virtual void LogAdRevenue(const QString& source, const QString& mediation, double revenue,
                              const QString& currency, const SdkParameters& texts) = 0;
};

class SocialAppEvents : public Port<SocialAppEvents> {
public:
    // An absent value is distinct from 0. Default arguments follow the static type, so an override
    // called directly does not inherit them.
    virtual void LogAppEvent(const QString& name, std::optional<float> valueToSum = {},
                             const SdkParameters& parameters = {}) = 0;
};

class GameAnalyticsSdk : public Port<GameAnalyticsSdk> {
public:
    virtual void Initialize() = 0;
    virtual void SubscribeMaxImpressions() = 0;
    virtual void NewProgressionEvent(const QString& status, const QString& name) = 0;
    // Four strings in a row: the compiler accepts them in any order.
    virtual void NewAdEvent(const QString& action, const QString& adType, const QString& sdkName,
                            const QString& placement) = 0;
};

} // namespace zemko
