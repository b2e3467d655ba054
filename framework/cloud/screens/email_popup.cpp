/*
 * Gives the e-mail forms their common feedback: an error line that clears itself, and messages for
 * the outcome of a request.
 */
#include "framework/cloud/screens/email_popup.h"

#include "framework/cloud/screens/info_popup.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void EmailPopup::SetError(const QString& text) {
    // Otherwise an error set two seconds after another would be wiped by the older timer after one
    // second.
    errorDT.Cancel();
    SetProperty(this, errorText, text, &EmailPopup::errorTextChanged);
    errorDT = Clock::Ins().After(this, 3, TimeBase::Real, [this] {
        SetProperty(this, errorText, QString(), &EmailPopup::errorTextChanged);
    });
}

bool EmailPopup::Require(bool holds, const QString& errorTerm) {
    if (!holds)
        SetError(StringExt::ToLocalized(errorTerm));
    return holds;
}

void EmailPopup::SetBusy(bool isBusy) {
    SetProperty(this, busy, isBusy, &EmailPopup::busyChanged);
}

void EmailPopup::Fail(const QString& term) {
    SetBusy(false);
    InfoPopup::Show(StringExt::ToLocalized(term));
}

void EmailPopup::Finish(const QString& term) {
    // The form may be gone before the message is closed.
    InfoPopup::Show(StringExt::ToLocalized(term))->onHide = [form = QPointer(this)] {
        if (form)
            form->Hide();
    };
}

} // namespace zemko
