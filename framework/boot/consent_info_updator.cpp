/*
 * Starts the platform's consent request and turns its text answer into a yes or no for the
 * subscribers.
 */
#include "framework/boot/consent_info_updator.h"

#include "platform/ports/device/platform_classes.h"

namespace zemko {

ConsentInfoUpdator::ConsentInfoUpdator() {
    PlatformClasses::Ins()
        .Message("ConsentInfoUpdator", "OnCompleted")
        .Add(this, &ConsentInfoUpdator::OnCompleted);
}

void ConsentInfoUpdator::UpdateConsentInfo() {
    PlatformClasses::Ins().CallStatic("com.zemkos.ConsentInfoUpdator", "UpdateConsentInfo");
}

void ConsentInfoUpdator::OnCompleted(const QString& result) {
    // Case and outer spaces do not matter: " True " counts as consent. Other text, such as "1" or
    // an empty answer, counts as a refusal.
    updateCompleted(result.trimmed().toLower() == "true");
}

} // namespace zemko
