/*
 * Hands LocalData five record types in one call, and gives HapticSwitch a function rather than a
 * value, so that a query reads the profile's current flag.
 */
#include "framework/data/records/framework_records.h"

#include "framework/core/device/haptic_source.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/records/user_social_data.h"
#include "framework/data/records/user_tutorial.h"

namespace zemko {

void RegisterFrameworkRecords() {
    LocalData::Register<UserData, UserCurrency, UserInventory, UserSocialData, UserTutorial>();
    HapticSwitch::Ins().isOn = &UserData::HapticOn;
}

} // namespace zemko
