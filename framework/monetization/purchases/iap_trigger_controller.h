#pragma once

#include "framework/core/singleton.h"
#include "framework/data/definitions/actions.h"
#include "framework/data/definitions/iap_trigger.h"

#include <list>

namespace zemko {

/// How far one trigger has come in this run.
struct IAPTriggerData {
    bool Activable() const {
        return progress >= Trigger->frequences && eventCount < Trigger->sessionEvent;
    }
    QString ToString() const { return Trigger->name; }

    const IAPTrigger* Trigger;
    /// Actions counted since it last fired.
    int progress = 0;
    int eventCount = 0;
};

/// A component that shows the offers of the triggers while it is enabled.
class IAPTriggerListener : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnIAPTrigger(IAPPackageId packageId) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Counts game actions for the triggers of the package table, and fires those that are ready when
/// the user enters their location. Nothing is saved.
class IAPTriggerController : public SingletonMono<IAPTriggerController> {
public:
    void Init();
    /// An action counts once, whatever its value.
    void OnUserAction(const ActionData& action, qint64 value);
    void OnEnterLocation(int locationId);

    void RegisterListener(IAPTriggerListener* listener);
    void UnregisterListener(IAPTriggerListener* listener) { listeners.removeAll(listener); }

    /// In the order they became active.
    QList<IAPTriggerData*>& GetActives(int locationId) { return activableTriggers[locationId]; }

private:
    void AddToActive(IAPTriggerData& data);
    void RemoveFromActive(IAPTriggerData& data);
    void Fire(IAPTriggerData& data, IAPPackageId packageId);

    static bool SatifyUserTargeted(const IAPTriggerData& data);
    static bool IsSatify(const IAPTriggerCondition& condition);
    static std::vector<IAPPackageId>
    FindPackageIdsByUserTargeted(const std::vector<IAPTriggerTargetedContent>& contents);

    std::list<IAPTriggerData> triggerDatas;
    std::map<int, QList<IAPTriggerData*>> actionTriggerDatas;
    std::map<int, QList<IAPTriggerData*>> activableTriggers;
    QList<QPointer<IAPTriggerListener>> listeners;
};

} // namespace zemko
