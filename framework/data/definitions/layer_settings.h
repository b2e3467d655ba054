#pragma once

#include "platform/base/json.h"

namespace zemko {

struct LayerDetail;

/// Base of a table whose content a layer can override. With layers off, it never gives one.
struct LayerSettings {
    const LayerDetail* GetActiveLayer() const;
    const LayerDetail* GetLayerById(int layerId) const;

    bool layerEnabled = false;
    /// The user stat that selects the layer.
    int layerGroupId = -1;
};
BOOST_DESCRIBE_STRUCT(LayerSettings, (), (layerEnabled, layerGroupId))

} // namespace zemko
