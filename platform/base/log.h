#pragma once

#include <QString>

#include <exception>
#include <utility>

/// The engine log, on top of Qt's message handler. Usable from any thread.
namespace zemko::Log {

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
void Exception(const std::exception_ptr& exception);

/// While the log is off, only errors are written.
void SetEnabled(bool enabled);
bool IsEnabled();

} // namespace zemko::Log

namespace zemko {

/// Runs `work` and logs what it throws. Wraps the body of everything that Qt calls, since an
/// exception must not unwind through Qt. Returns false when something was thrown.
template <class Work>
bool Guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace zemko
