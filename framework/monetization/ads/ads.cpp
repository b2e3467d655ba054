/*
 * Front door to the ads: it builds networks and format controllers from the config and routes each
 * show, hide and state query to the controller of its format. Init has to run first; until then,
 * or with ads disabled, there are no controllers, so queries answer false or zero and shows are
 * turned away by PassesGates. A show stores its completion callback per format, and
 * UpdateShowAdsComplete later looks it up to report the outcome. The static methods all work on
 * the one instance behind Ins().
 */
#include "framework/monetization/ads/ads.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/settings/third_party_config.h"
#include "framework/monetization/ads/ads_factory.h"
#include "framework/monetization/ads/formats/full_screen_controllers.h"
#include "framework/monetization/ads/formats/native_ads_controller.h"
#include "platform/engine/audio/audio.h"

namespace zemko {

namespace {

bool AdsEnabled() {
    return GlobalConfig::Ins().adsEnabled;
}

NativeAdsController* NativeController() {
    // The cast relies on the controller stored under NATIVE being a NativeAdsController; a null
    // result stays null.
    return static_cast<NativeAdsController*>(Ads::GetAdsController(AdsType::NATIVE));
}

} // namespace

Ads::Ads() {
    Runtime::Current().pauseChanged.Add(this, [this](bool paused) { onApplicationPause(paused); });
}

Ads::~Ads() = default;

void Ads::Init() {
    Ads& ads = Ins();
    // Set even when ads turn out to be disabled, so later calls return here and do not try again.
    if (std::exchange(ads.started, true))
        return;
    if (!AdsEnabled()) {
        ads.adsDisplayable = false;
        return;
    }
    ads.DebugMode = GlobalConfig::Ins().DebugLog();
    ads.InterAdSkipDuration = Config().skipAdsDuration;
    ads.InterAdSkipEnabled = ads.AppOpenAdSkipEnabled = Config().skipAds;
    // Networks come before formats, since CreateFormat looks up the network of each display and
    // skips displays whose network is not there.
    ads.CreateNetworks();
    for (const AdsFormatConfig& format : Config().AdsPlatform().formats)
        Guarded([&] { ads.CreateFormat(format); });
}

void Ads::CreateNetworks() {
    for (const AdsNetworkConfig& config : Config().networks) {
        // Of several configs with the same id, the first enabled one whose network could be
        // created wins.
        if (!config.enabled || GetAdsNetwork(config.id))
            continue;
        // A network without a creator is logged and left out while the others go on. Other
        // exceptions are not caught here.
        try {
            adsNetworks.push_back(AdsFactory::CreateAdsNetwork(config));
        } catch (const AdsFactory::NoCreator& error) {
            Log::Warning(error.what());
        }
    }
    for (const auto& network : adsNetworks)
        network->Init();
}

void Ads::CreateFormat(const AdsFormatConfig& format) {
    // If the config lists a format twice, the second entry adds its displays to the controller
    // that exists already.
    if (!GetAdsController(format.type))
        adsControllers.emplace(format.type, AdsFactory::CreateAdsController(format.type));
    for (const DisplayConfig& display : format.displays) {
        if (AdsNetwork* network = GetAdsNetwork(display.networkId)) {
            Guarded([&] {
                GetAdsController(format.type)
                    ->AddDisplayer(network->RegisterDisplayer(format.type, display));
            });
        }
    }
}

// Hiding does not ask PassesGates, so a banner can still be taken down after display was switched
// off.
void Ads::HideBanner() {
    if (AdsController* controller = GetAdsController(AdsType::BANNER))
        controller->HideAds();
}

void Ads::ShowInterstitial(const QString& action, AdsCompletion onDone) {
    Ins().CustomAction = action;
    // ShowAds returns without calling back when the gates are closed, so they are tested here
    // first and the caller, if still alive, is told false.
    if (!PassesGates(AdsType::INTERSTITIAL)) {
        if (onDone.callback && onDone.owner.IsAlive())
            onDone.callback(false);
        return;
    }
    // Not null, because PassesGates holds only for a format that has a controller.
    auto* controller =
        static_cast<InterstitialController*>(GetAdsController(AdsType::INTERSTITIAL));
    // The force request is good for one show. It is used up only after the gates have passed, so a
    // refused call keeps it for the next. The controller sees forceShow only while ShowAds runs,
    // so it must read it within that call.
    controller->forceShow = std::exchange(Ins().ForceShowInterstitial, false);
    ShowAds(AdsType::INTERSTITIAL, std::move(onDone));
    controller->forceShow = false;
}

void Ads::ShowRewardAds(const QString& action, AdsCompletion onCompleted) {
    Ins().CustomAction = action;
    ShowAds(AdsType::REWARDED, std::move(onCompleted));
}

void Ads::ShowRewardInter(const QString& action, AdsCompletion onCompleted) {
    Ins().CustomAction = action;
    ShowAds(AdsType::RWD_INTER, std::move(onCompleted));
}

void Ads::ShowAds(AdsType format, AdsCompletion onCompleted) {
    if (!PassesGates(format))
        return;
    // Stored before the show starts, so that it is in place even if the ad finishes during the
    // call. There is one slot per format, and a new show replaces the callback of the previous
    // one.
    Ins().showAdsCallbacks[format] = std::move(onCompleted);
    GetAdsController(format)->ShowAds();
}

void Ads::ShowNative(const NativeAdsData& data) {
    if (PassesGates(AdsType::NATIVE))
        NativeController()->ShowAds(data);
}

void Ads::HideNative(const NativeAdsData& data) {
    if (NativeAdsController* controller = NativeController())
        controller->HideAds(data);
}

bool Ads::IsNativeAdsReady(NativeAdsType size) {
    const NativeAdsController* controller = NativeController();
    return controller && controller->IsAdReady(size);
}

bool Ads::IsAvailable(AdsType format) {
    const AdsController* controller = GetAdsController(format);
    return controller && controller->AdsAvailable();
}

bool Ads::IsShowing(AdsType format) {
    const AdsController* controller = GetAdsController(format);
    return controller && controller->IsShowing;
}

float Ads::BannerSize() {
    const AdsController* controller = GetAdsController(AdsType::BANNER);
    return controller ? static_cast<float>(controller->DisplaySize().height()) : 0;
}

bool Ads::IsDisplayable(AdsType format) {
    const AdsController* controller = GetAdsController(format);
    return controller && controller->Displayable();
}

// All gates must be open. The last one also proves that the format has a controller, which the
// show methods rely on when they use the pointer unchecked.
bool Ads::PassesGates(AdsType format) {
    return AdsEnabled() && IsDisplayable() && IsDisplayable(format);
}

void Ads::SetDisplayable(bool displayable) {
    // With ads disabled in the config, the switch stays off as Init left it.
    if (!AdsEnabled())
        return;
    Ins().adsDisplayable = displayable;
    NotifyScope({});
}

void Ads::SetDisplayable(AdsType format, bool displayable) {
    if (AdsController* controller = GetAdsController(format); controller && AdsEnabled()) {
        controller->SetDisplayable(displayable);
        Notify(format);
    }
}

void Ads::NotifyScope(const QString& scope) {
    Ins().observerProvider.Notify(Ins(), {scope});
}

AdsController* Ads::GetAdsController(AdsType format) {
    const auto found = Ins().adsControllers.find(format);
    return found == Ins().adsControllers.end() ? nullptr : found->second.get();
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID networkId) {
    const auto found = std::ranges::find(Ins().adsNetworks, networkId, &AdsNetwork::Id);
    return found == Ins().adsNetworks.end() ? nullptr : found->get();
}

const AdsConfig& Ads::Config() {
    return ThirdPartyConfig::Ins().adsConfig;
}

void Ads::UpdateShowAdsComplete(AdsType format, bool completed) {
    // A copy, since the callback may ask for the next ad.
    const AdsCompletion completion = Ins().showAdsCallbacks[format];
    if (completion.callback && completion.owner.IsAlive())
        Guarded([&] { completion.callback(completed); });
}

void Ads::SetGamePaused(bool paused) {
    Clock::Ins().Post([paused] {
        std::optional<double>& saved = Ins().currentTimeScale;
        // A saved scale doubles as the mark for being paused, so repeated calls change nothing.
        // Without this test a second pause would save 0, and resuming would leave the game frozen.
        if (paused == saved.has_value())
            return;
        Clock& clock = Clock::Ins();
        // Read before saved is overwritten. At a scale of 1.5, pausing saves 1.5 and sets 0;
        // resuming takes 1.5 back out, empties saved and sets 1.5.
        const double scale = saved.value_or(0);
        saved = paused ? std::optional(clock.TimeScale()) : std::nullopt;
        clock.SetTimeScale(scale);
        Audio::Ins().SetPaused(paused);
    });
}

Timer Ads::CallDelay(Owner owner, float delay, std::function<void()> action) {
    return Clock::Ins().After(std::move(owner), delay, TimeBase::Real, std::move(action));
}

} // namespace zemko
