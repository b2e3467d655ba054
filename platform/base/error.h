#pragma once

#include <QString>

#include <stdexcept>

namespace zemko {

/// Base of the project's exceptions: a failure with a message that can be logged or shown.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

} // namespace zemko
