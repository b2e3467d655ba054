#pragma once

#include "app/backend/manager/google_tts_controler.h"
#include "framework/core/observer.h"
#include "framework/core/singleton.h"

namespace vela {

/// Paces interstitials, the rating prompt and app-open ads, and holds the credit cap and the count
/// of rewarded ads.
class GameManager : public QObject, public IObservable, public SingletonMono<GameManager> {
    Q_OBJECT

public:
    static constexpr int kNoPlan = -1;

    GameManager();

    /// Reads the remote pacing, and starts the rating and app-open countdowns unless they are
    /// running.
    void Init();

    /// Every so many calls, shows an interstitial after `delay` seconds of real time, and then the
    /// subscription offer when asked and the user has rated. Does nothing for a subscriber. The
    /// wait belongs to the session: a reboot drops it.
    void ShowInterAds(bool showSubscrip, float delay);
    /// The same, paced by a cool-down instead of a count.
    void ShowAdsAndOffer(bool showInterstitial, bool showSubscrip, float delay);
    /// Shows the rating prompt when its countdown has run out and the user has not rated.
    void ShowGrating();

    /// Sets `MaxCredit` from the number of a SubscriptionPlan.
    void SetMaxcredit(int plan);
    /// Hides or shows `CurrAds`, unless the user is a subscriber.
    void SetCurrAdsVisible(bool visible);
    /// Opens the subscription offer, unless one is open. Every way to the offer comes through here.
    void ShowSubscription();

    Event<> interstitialDue;
    /// `MaxCredit` has been set again.
    Event<> maxCreditChanged;

    bool IsCanShowADSAdsOffer = false;
    bool IsCanShowGrating = false;
    /// Seconds of the cool-down after an interstitial.
    int timeShowInter = 3;
    /// How many calls of ShowInterAds() pass between two interstitials.
    int IntervalShowInterAds = 0;
    /// Rewarded ads watched, and how many are offered before the subscription takes their place.
    int CoundAds = 0;
    int MaxCountAds = 20;
    int MaxCredit = 10;
    /// The ad area of the screen that was shown last, which popups hide while they are open.
    QPointer<QQuickItem> CurrAds;
    /// The subscription offer from its creation until it hides: the offer keeps it.
    QPointer<QQuickItem> OpenSubscription;
    GoogleTTSControler googleTTS;

private:
    void ShowAds(bool showInterstitial, bool showSubscrip);
    void StartRatingCountdown();
    void StartCountdown(Timer& countdown, const QString& name, int seconds,
                        std::function<void()> onEnd);
    Task<> UpMaxCredit();

    Timer adsCountdown;
    Timer ratingCountdown;
    Timer appOpenCountdown;
    int countCanShowAds = 0;
};

} // namespace vela
