#pragma once

#include "platform/engine/scene/stage.h"

namespace zemko {

/// Outlives changes of scene, with everything in it. It is meant as the root of a layout.
class DontDestroy : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { Stage::Ins().KeepAcrossScenes(this); }
};

} // namespace zemko
