#pragma once

#include "framework/core/audio/sound_players.h"
#include "framework/ui/collect/anim_config.h"
#include "framework/ui/collect/collecting_manager.h"
#include "framework/ui/collect/counters.h"

namespace zemko {

class BaseUserData;

/// Sits beside a counter. While it is enabled, and no queued popup holds it back, it takes its kind
/// of request from the CollectingManager and plays it with `animConfig`.
class CollectHandler : public Component, public IObserver {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zemko::AnimConfig* animConfig MEMBER animConfig)
    Q_PROPERTY(zemko::SoundyPlayer* startSfx MEMBER startSfx)
    Q_PROPERTY(zemko::SoundyPlayer* collectSfx MEMBER collectSfx)

public:
    void OnNotify(IObservable&, const QStringList&) override { OnQueueUpdated(); }
    static bool CanPlayCollect();

    Event<> OnStart;
    /// Raised by every landing that completes a burst; overlapping bursts have several.
    Event<> OnEnd;
    /// With the landings so far, and their share of the burst.
    Event<int, float> OnProcess;

protected:
    explicit CollectHandler(CollectType type) : type(type) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void PlayAnim();
    virtual void OnAnimDone(int count, float percent);

    /// Does nothing for an empty list.
    void DoPlay(const CollectingManager::Requests& requests);
    void PlayCollect(const CollectRequest& request);
    void HandleCollectingEnd() { OnEnd(); }

    AnimConfig* animConfig = nullptr;
    SoundyPlayer* startSfx = nullptr;
    SoundyPlayer* collectSfx = nullptr;

private:
    void OnQueueUpdated();

    const CollectType type;
};

class CollectChestKeyHandler : public CollectHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    CollectChestKeyHandler() : CollectHandler(CollectType::ChestKey) {}
};

class CollectItemHandler : public CollectHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The id of an item definition.
    Q_PROPERTY(int itemType MEMBER itemType)

public:
    CollectItemHandler() : CollectHandler(CollectType::Item) {}

private:
    void PlayAnim() override;

    int itemType = -1;
};

class CollectCurrencyHandler : public CollectHandler {
    Q_OBJECT
    QML_ELEMENT
    /// An ICurrencyCounter.
    Q_PROPERTY(QQuickItem* uiCurrency MEMBER uiCurrency)

public:
    CollectCurrencyHandler() : CollectHandler(CollectType::Currency) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;
    ICurrencyCounter& Counter() const;

    QQuickItem* uiCurrency = nullptr;
};

/// Stats have no gain event, so this handler watches its stat and makes the requests itself.
class CollectStatHandler : public CollectHandler {
    Q_OBJECT
    QML_ELEMENT
    /// An optional IStatCounter, whose stat wins over `statId`.
    Q_PROPERTY(QQuickItem* uiUserStat MEMBER uiUserStat)
    Q_PROPERTY(int statId MEMBER statId)

public:
    CollectStatHandler() : CollectHandler(CollectType::Stat) {}

private:
    void OnEnable() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;
    void OnStatChanged();
    void ShowValue(const QString& text);

    QQuickItem* uiUserStat = nullptr;
    int statId = -1;
    int currentValue = 0;
    int lastValue = 0;
};

} // namespace zemko
