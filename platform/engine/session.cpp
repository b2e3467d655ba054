/*
 * Ends a session by dropping the waiting popups, then its owned work.
 */
#include "platform/engine/session.h"

#include "platform/engine/scene/popups.h"

namespace zemko {

void Session::End() {
    Popups::Ins().DropWaiting();
    owner.ReleaseOwned();
}

} // namespace zemko
