#pragma once

#include "framework/analytics/ads_records.h"
#include "platform/base/ordered_map.h"

#include <memory>
#include <optional>
#include <variant>

namespace zemko {

/// An amount of money. Vendors send it differently from a double.
struct Decimal {
    double value = 0;

    bool operator==(const Decimal&) const = default;
};

/// A parameter's value, which keeps its kind. The first alternative is a missing value.
class TrackingValue
    : public std::variant<std::monostate, QString, int, qint64, double, Decimal, bool> {
public:
    using variant::variant;
    TrackingValue(const char* text) : variant(QString::fromUtf8(text)) {}
    TrackingValue(std::optional<int> number) : variant(number ? variant(*number) : variant()) {}
    TrackingValue(int number) : variant(number) {}

    bool IsMissing() const { return index() == 0; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(this);
    }
    /// Flags are "True" and "False"; a missing value is empty.
    QString ToString() const;
};

using TrackingParameters = OrderedMap<QString, TrackingValue>;
/// Key, value, key, value and so on.
using TrackingItems = std::vector<TrackingValue>;

namespace TrackingHelper {

/// Skips missing values and a last key without one. A key that is no text is logged and skipped.
TrackingParameters ParseParameters(const TrackingItems& items);

} // namespace TrackingHelper

enum class EventType { Normal, Ads };

/// One analytics event, shared by all the vendors that receive it.
struct TrackingEvent {
    static std::shared_ptr<TrackingEvent> Create(QString name, const TrackingItems& items = {});
    static std::shared_ptr<TrackingEvent> Create(QString name,
                                                 std::same_as<TrackingParameters> auto contents) {
        auto event = Create(std::move(name));
        event->contents = std::move(contents);
        return event;
    }
    static std::shared_ptr<TrackingEvent> Create(QString name, std::same_as<int> auto value) {
        auto event = Create(std::move(name));
        event->value = value;
        return event;
    }

    explicit TrackingEvent(QString name, EventType type = EventType::Normal)
        : Name(std::move(name)), Type(type) {}
    virtual ~TrackingEvent() = default;

    QString ToString() const;

    QString Name;
    EventType Type;
    /// Vendors that can, send this in place of the parameters.
    std::optional<int> value;
    TrackingParameters contents;
};
using TrackingEventPtr = std::shared_ptr<TrackingEvent>;

struct TrackingAdsEvent : TrackingEvent {
    /// Also writes the network and the placement into the parameters, ahead of `items`.
    static std::shared_ptr<TrackingAdsEvent> CreateAds(QString name, zemko::AdsType adsType,
                                                       AdsAction action, QString network,
                                                       QString placement,
                                                       const TrackingItems& items = {});

    TrackingAdsEvent(QString name, zemko::AdsType adsType, AdsAction action, QString network,
                     QString placement);

    zemko::AdsType AdsType;
    AdsAction Action;
    QString AdsNetwork;
    QString Placement;
};

/// An analytics back-end. It contains its own failures.
class TrackingVendor {
public:
    virtual ~TrackingVendor() = default;

    virtual void Init() = 0;
    virtual void OnEvent(const TrackingEventPtr& event) = 0;
    virtual void OnApplicationQuit() {}
    virtual void OnUserLogin([[maybe_unused]] const QString& authId) {}

    int id = 0;
};

} // namespace zemko
