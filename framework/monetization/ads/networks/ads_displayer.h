#pragma once

#include "framework/core/settings/ads_config.h"
#include "framework/monetization/ads/ads_data.h"
#include "platform/engine/runtime.h"

#include <QSizeF>

namespace zemko {

class AdsNetwork;

/// One network's ad of one format. It turns the network's callbacks into the events below.
class AdsDisplayer : public Trackable {
public:
    AdsDisplayer(AdsType type, zemko::AdsNetwork& network, DisplayConfig config)
        : Type(type), AdsNetwork(network), Config(std::move(config)) {}
    Q_DISABLE_COPY_MOVE(AdsDisplayer)
    virtual ~AdsDisplayer() = default;

    /// Runs once, when the network is ready.
    virtual void Init() = 0;
    /// Does nothing where the network loads by itself.
    virtual void Load() {}
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Whether Show() can succeed now.
    virtual bool Available() const { return IsAdReady; }
    /// In device pixels.
    virtual QSizeF Size() const { return {0, 0}; }

    QString NetworkName() const;
    const QString& Placement() const { return Config.placement; }
    const QString& Placement2nd() const { return Config.placement2nd; }
    QStringList Placements() const { return ListOf(Config.placements, Placement()); }
    QStringList Placement2nds() const { return ListOf(Config.placement2nds, Placement2nd()); }

    const AdsType Type;
    zemko::AdsNetwork& AdsNetwork;
    const DisplayConfig Config;
    bool IsAdReady = false;

    Event<> onAdsLoaded;
    Event<int, const QString&> onAdsLoadFailed;
    Event<> onAdsShow;
    Event<> onAdsShowFailed;
    Event<> onAdsClicked;
    Event<> onAdsShowCompleted;
    Event<> onAdsCancel;
    /// Ends every full-screen show, also one that failed.
    Event<> onAdsHide;

protected:
    /// Loads again after the reload interval, unless that is planned already.
    void LoadLater();

private:
    QStringList ListOf(const QStringList& several, const QString& single) const;

    Timer retry;
};

/// An ad that the user closes.
class AutoHideDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Hide() override {}

protected:
    void ReportShowFailed();
};

class NativeAdsDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    virtual bool IsAdsReady(NativeAdsType size) const = 0;

    /// What the next Show() or Hide() is about.
    NativeAdsData adsData;
};

} // namespace zemko
