#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/task.h"

#include <optional>

namespace zemko {

/// The device's picture gallery.
class ImageGallery : public Port<ImageGallery> {
public:
    /// Lets the user choose one picture file. None when they cancel.
    virtual Task<std::optional<QString>> PickImage(QString title, QString mimeFilter) = 0;
};

} // namespace zemko
