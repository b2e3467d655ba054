#pragma once

#include <QStringList>

#include <mutex>

namespace zemko::test {

/// Collects what is logged while it lives, from any thread. A warning from Qt itself, such as a
/// broken QML binding, fails the test. One at a time.
class LogCapture {
public:
    LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)
    ~LogCapture();

    /// The app's own lines, of any level.
    QStringList Lines() const;
    QStringList Errors() const;
    bool Contains(const QString& text) const { return Lines().join('\n').contains(text); }
    void Clear();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable std::mutex mutex;
    QStringList lines;
    QStringList errors;
    QtMessageHandler previous;
};

} // namespace zemko::test
