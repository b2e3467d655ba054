#pragma once

#include <QImage>

#include <span>

namespace zemko::services {

/// A treatment of a whole picture that imitates a medium, and the words that call for it.
struct Finish {
    const char* words;
    void (*apply)(QImage&);
};

std::span<const Finish> Finishes();

} // namespace zemko::services
