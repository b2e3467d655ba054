/*
 * Turns flat lists of alternating keys and values into analytics events, and prints them as text.
 * Create and CreateAds both read their lists through ParseParameters; CreateAds puts the network
 * and placement in first.
 */
#include "framework/analytics/tracking_event.h"

#include "framework/analytics/tracking_constants.h"
#include "framework/core/util/string_ext.h"
#include "platform/base/log.h"

namespace zemko {

// A missing value gives an empty text, and a Decimal is unwrapped to the number it holds.
QString TrackingValue::ToString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>)
                return QString();
            else if constexpr (std::same_as<T, Decimal>)
                return StringExt::ToText(held.value);
            else
                return StringExt::ToText(held);
        },
        static_cast<const variant&>(*this));
}

TrackingParameters TrackingHelper::ParseParameters(const TrackingItems& items) {
    TrackingParameters parameters;
    // An unpaired last item is left out, so 5 items make at most 2 parameters, and an empty list
    // makes none. A missing value is skipped before its key is checked, and a repeated key keeps
    // its last value.
    for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
        if (items[index + 1].IsMissing())
            continue;
        if (const auto* key = items[index].As<QString>())
            parameters[*key] = items[index + 1];
        else
            Log::Error("The key of an event parameter is not a text: " + items[index].ToString());
    }
    return parameters;
}

TrackingEventPtr TrackingEvent::Create(QString name, const TrackingItems& items) {
    auto event = std::make_shared<TrackingEvent>(std::move(name));
    event->contents = TrackingHelper::ParseParameters(items);
    return event;
}

QString TrackingEvent::ToString() const {
    // An event x with a level of 3 prints as "<x> (level,3)|".
    QString text = '<' + Name + "> ";
    for (const auto& [key, parameter] : contents)
        text += '(' + key + ',' + parameter.ToString() + ")|";
    return text;
}

std::shared_ptr<TrackingAdsEvent> TrackingAdsEvent::CreateAds(QString name, zemko::AdsType adsType,
                                                              AdsAction action, QString network,
                                                              QString placement,
                                                              const TrackingItems& items) {
    // Network and placement are copied here, not moved, because the contents below still need
    // them.
    auto event =
        std::make_shared<TrackingAdsEvent>(std::move(name), adsType, action, network, placement);
    event->contents = {{TrackingConstants::kAdNetwork, network},
                       {TrackingConstants::kPlacement, placement}};
    // An item under the network or placement key replaces the value set above.
    for (const auto& [key, parameter] : TrackingHelper::ParseParameters(items))
        event->contents[key] = parameter;
    return event;
}

TrackingAdsEvent::TrackingAdsEvent(QString name, zemko::AdsType adsType, AdsAction action,
                                   QString network, QString placement)
    : TrackingEvent(std::move(name), EventType::Ads),
      AdsType(adsType),
      Action(action),
      AdsNetwork(std::move(network)),
      Placement(std::move(placement)) {}

} // namespace zemko
