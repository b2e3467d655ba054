#pragma once

#include "framework/ui/screens/base_popup.h"
#include "platform/ports/cloud/cloud_app.h"

namespace zemko {

/// What the e-mail account popups share. A property named ...Term is a text id that the layout
/// sets.
class EmailPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each form has a class of its own")
    Q_PROPERTY(QString errorText MEMBER errorText NOTIFY errorTextChanged)
    /// A request is under way, and the form takes no other.
    Q_PROPERTY(bool busy MEMBER busy NOTIFY busyChanged)

public:
    /// Shows the text below the fields for three seconds.
    void SetError(const QString& text);

signals:
    void errorTextChanged();
    void busyChanged();
    /// It has finished opening, and its first field may take the cursor.
    void opened();

protected:
    static constexpr int kMinPasswordLength = 6;

    void OnShowDone() override {
        BasePopup::OnShowDone();
        emit opened();
    }

    /// Returns `holds`; when it does not, shows the term as the error.
    bool Require(bool holds, const QString& errorTerm);
    bool IsBusy() const { return busy; }
    void SetBusy(bool isBusy);

    /// Keeps the form busy while `request` runs. When it fails, frees the form, shows
    /// `failureTerm` in a message and gives false.
    template <class T>
    Task<bool> Attempt(Task<T> request, QString failureTerm) {
        SetBusy(true);
        try {
            co_await request;
            co_return true;
        } catch (const std::exception&) {
            Fail(failureTerm);
        }
        co_return false;
    }

    void Fail(const QString& term);
    /// Shows a message that takes this popup with it when it is closed.
    void Finish(const QString& term);

private:
    QString errorText;
    Timer errorDT;
    bool busy = false;
};

} // namespace zemko
