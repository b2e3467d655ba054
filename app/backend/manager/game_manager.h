#pragma once

#include "app/backend/client/account_answers.h"
#include "framework/core/observer.h"
#include "framework/core/singleton.h"

namespace vela {

/// The app's long-lived manager.
class GameManager : public QObject, public IObservable, public SingletonMono<GameManager> {
    Q_OBJECT

public:
    static constexpr int kNoPlan = -1;

    /// Sets `MaxCredit` from the number of a SubscriptionPlan.
    void SetMaxcredit(int plan);

    /// The user's credit cap.
    int MaxCredit = 10;
};

} // namespace vela
