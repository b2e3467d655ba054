#include "app/main/start.h"

#include "platform/engine/scene/stage.h"

namespace vela {

void StartApp() {
    zemko::Stage::Ins().OpenWindow("AppWindow");
}

} // namespace vela
