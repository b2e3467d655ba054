/*
 * Builds the enabled analytics vendors from the settings and hands events to them. Init() fetches
 * the settings once, creates the vendors by the class names given to RegisterVendor(), starts them
 * and then begins the engine's own analytics. SendEvent() completes an event with the default
 * parameters and chooses its route: the vendors listed for that event name, or else the default
 * ones. The settings pointer also serves as the sign that Init() has run.
 */
#include "framework/analytics/tracking_manager.h"

#include "framework/core/settings/third_party_config.h"
#include "framework/core/util/assembly_helper.h"
#include "platform/engine/engine_settings.h"
#include "platform/ports/analytics/engine_analytics.h"

namespace zemko {
namespace {

// Put before the class name both when a vendor is registered and when it is looked up; the two
// must agree or no vendor is found.
constexpr auto kVendorNamespace = "zemko.tracking.";

} // namespace

void TrackingManager::RegisterVendor(const QString& className,
                                     std::function<std::shared_ptr<TrackingVendor>()> factory) {
    AssemblyHelper::Register<TrackingVendor>(kVendorNamespace + className, std::move(factory));
}

void TrackingManager::Init() {
    TrackingManager& hub = Ins();
    if (hub.trackingConfig)
        return;
    hub.trackingConfig = &ThirdPartyConfig::Ins().trackingConfig;
    hub.CreateVendors();
    for (const auto& vendor : hub.vendors)
        vendor->Init();
    // Added after the early return above, so a repeated Init() cannot subscribe the quit handler
    // twice.
    Runtime::Current().quitting.Add(&hub, &TrackingManager::OnApplicationQuit);
    hub.StartEngineAnalytics();
}

void TrackingManager::SendEvent(const TrackingEventPtr& event) {
    const TrackingManager& hub = Ins();
    if (!hub.trackingConfig)
        return;
    if (hub.trackingConfig->debugLog)
        Log::Info("ONEVENT " + event->ToString());
    // The event's own value wins: with a default "level" of 3 and an event that carries 5, 5 is
    // sent. The additions go into the shared event itself, so the sender's pointer sees them too.
    for (const auto& [key, value] : hub.defaultEventParameters) {
        if (!event->contents.Contains(key))
            event->contents[key] = value;
    }
    // A custom route replaces the defaults instead of adding to them. A route whose list is empty
    // sends the event to nobody.
    const auto route = hub.customVendors.find(event->Name);
    for (const auto& vendor : route == hub.customVendors.end() ? hub.defaults : route->second)
        vendor->OnEvent(event);
}

void TrackingManager::SendEvent(const QString& eventName, const TrackingItems& items) {
    SendEvent(TrackingEvent::Create(eventName, items));
}

void TrackingManager::SetDefaultEventParameters(const QString& key, const TrackingValue& value) {
    if (value.IsMissing())
        throw Error("Value can not be null");
    Ins().defaultEventParameters[key] = value;
}

void TrackingManager::OnUserLogin(const QString& authId) {
    for (const auto& vendor : Ins().defaults)
        vendor->OnUserLogin(authId);
}

void TrackingManager::CreateVendors() {
    for (const VendorConfig& config : trackingConfig->vendors) {
        if (!config.enabled)
            continue;
        Guarded([&] {
            const auto vendor =
                AssemblyHelper::CreateInstance<TrackingVendor>(kVendorNamespace + config.className);
            if (!vendor)
                throw Error("There is no analytics vendor " + config.className);
            // The id must be set before the custom routes are built below, because they match
            // vendors by it.
            vendor->id = config.id;
            vendors.push_back(vendor);
            if (config.asDefault)
                defaults.push_back(vendor);
        });
    }
    for (const EventConfig& config : trackingConfig->customEvents) {
        // The brackets create the route even when no vendor matches. Vendor ids 1 and 3 against
        // vendors 1, 2 and 3 give a route of two; a disabled vendor is not in the list and so
        // drops out.
        std::ranges::copy_if(vendors, std::back_inserter(customVendors[config.name]),
                             [&](const auto& vendor) {
                                 return std::ranges::count(config.vendorIds, vendor->id) > 0;
                             });
    }
}

Task<> TrackingManager::StartEngineAnalytics() {
    EngineAnalytics& service = EngineAnalytics::Ins();
    // This stands outside the try, so a failure here ends the task before the package name is
    // recorded. A failure of the consent check does not.
    co_await service.Initialize();
    try {
        co_await service.CheckForRequiredConsents();
    } catch (const std::exception&) {
        // The service holds its data back by itself until it has the consents.
    }
    service.CustomData("package_name", {{"package_name", EngineSettings::Ins().identifier}});
    service.Flush();
}

void TrackingManager::OnApplicationQuit() {
    for (const auto& vendor : defaults)
        Guarded([&] { vendor->OnApplicationQuit(); });
}

} // namespace zemko
