#pragma once

#include "framework/core/singleton.h"

namespace zemko {

/// Asks the platform whether the user consents to personalised ads.
class ConsentInfoUpdator : public Trackable, public SingletonMono<ConsentInfoUpdator> {
public:
    ConsentInfoUpdator();

    /// The answer comes through OnUpdateCompleted(). Throws when the platform cannot ask.
    void UpdateConsentInfo();
    static Event<bool>& OnUpdateCompleted() { return Ins().updateCompleted; }

private:
    void OnCompleted(const QString& result);

    Event<bool> updateCompleted;
};

} // namespace zemko
