#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <iostream>

namespace zemko::test {
namespace {

LogCapture* current = nullptr;

} // namespace

LogCapture::LogCapture() {
    current = this;
    previous = qInstallMessageHandler(Handle);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
    current = nullptr;
    if (testing::Test::HasFailure() && !lines.isEmpty())
        std::cerr << "The log of this test:\n" << lines.join('\n').toStdString() << '\n';
}

QStringList LogCapture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

QStringList LogCapture::Errors() const {
    const std::scoped_lock lock(mutex);
    return errors;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
    errors.clear();
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QByteArrayView(context.category).startsWith("vela")) {
        const std::scoped_lock lock(current->mutex);
        current->lines.append(message);
        if (type == QtCriticalMsg)
            current->errors.append(message);
    } else if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cerr << message.toStdString() << '\n';
    } else {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

} // namespace zemko::test
