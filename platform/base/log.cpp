/*
 * Sends messages to one Qt logging category; Info and Warning first check a shared atomic flag,
 * while Error, and Exception through it, write regardless.
 */
#include "platform/base/log.h"

#include <QLoggingCategory>

#include <atomic>

namespace zemko::Log {
namespace {

Q_LOGGING_CATEGORY(category, "vela")

std::atomic<bool> logEnabled = true;

} // namespace

void Info(const QString& message) {
    if (logEnabled)
        qCInfo(category).noquote() << message;
}

void Warning(const QString& message) {
    if (logEnabled)
        qCWarning(category).noquote() << message;
}

void Error(const QString& message) {
    qCCritical(category).noquote() << message;
}

void Exception(const std::exception_ptr& exception) {
    try {
        // An exception_ptr gives no access to what it holds, so it is thrown again here and sorted
        // by the handlers below.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error(QString::fromUtf8(error.what()));
    } catch (...) {
        Error("Unknown exception");
    }
}

void SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsEnabled() {
    return logEnabled;
}

} // namespace zemko::Log
