/*
 * Turns on local saving of the inventory, then completes the step.
 */
#include "examples/gallery/shell/keep_inventory.h"

#include "framework/data/records/user_inventory.h"

namespace vela {

void KeepInventory::OnStep() {
    zemko::UserInventory::Ins().saveLocally = true;
    Complete();
}

} // namespace vela
