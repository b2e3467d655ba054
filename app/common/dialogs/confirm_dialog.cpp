/*
 * Shows questions and notices with one or two buttons, and runs the action of the button that was
 * clicked. The static Show functions pass the texts as screen parameters, which SetParams turns
 * into rich text and labels; the actions are stored on the dialog only after the show call has
 * returned it. A click goes through Answer, which runs the action and then hides the dialog.
 */
#include "app/common/dialogs/confirm_dialog.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"

#include <QRegularExpression>

namespace vela {
namespace {

using enum PopupShowMethod;

constexpr auto kConfirm = "ConfirmDialog";
constexpr auto kConfirmQuit = "ConfirmQuitDialog";

/// Escapes the text, and lets each size tag hold until the next. There is one smaller size, which
/// keeps the text readable.
QString ToRichText(const QString& text) {
    // The pattern looks for the escaped form of a tag, because escaping comes first. It takes the
    // tag, one optional space after it, and the text up to the next tag or the end, across line
    // breaks too.
    static const QRegularExpression sizeTag(
        R"(&lt;size=(\d{1,3})%&gt; ?(.*?)(?=&lt;size=\d{1,3}%&gt;|\z))",
        QRegularExpression::DotMatchesEverythingOption);
    constexpr int kSmallBelow = 80;
    QString rich = text.toHtmlEscaped();
    // Each pass removes one tag, so the loop ends when none is left. With a 50% tag followed by a
    // 100% tag, the text between them becomes small and the text after the second keeps the normal
    // size; exactly 80% counts as normal.
    for (auto tag = sizeTag.match(rich); tag.hasMatch(); tag = sizeTag.match(rich)) {
        const bool small = tag.captured(1).toInt() < kSmallBelow;
        rich.replace(tag.capturedStart(), tag.capturedLength(),
                     small ? "<small>" + tag.captured(2) + "</small>" : tag.captured(2));
    }
    // Has to follow the escaping, which would otherwise turn the inserted break into visible text.
    return rich.replace('\n', "<br>");
}

} // namespace

void TwoButtonDialog::SetTitle(const QString& text) {
    titleText = ToRichText(text);
    emit changed();
}

void TwoButtonDialog::SetContent(const QString& text) {
    contentText = ToRichText(text);
    emit changed();
}

void TwoButtonDialog::SetParams(const ScreenParams& params) {
    // An index past the end reads as empty, so callers may pass fewer than four texts, as
    // ConfirmQuitDialog does with two.
    const auto given = [&](std::size_t index) {
        return index < params.size() ? params[index].As<QString>() : QString();
    };
    // The labels are set without a signal of their own; the one that SetTitle emits below covers
    // them, as all these properties share it.
    if (!given(2).isEmpty())
        txtYes = given(2);
    if (!given(3).isEmpty())
        txtNo = given(3);
    // As a notice is, so that a run's log says what the user was told.
    if (zemko::GlobalConfig::Ins().VerboseLog())
        Log::Info("Dialog: " + given(0) + " / " + given(1));
    SetTitle(given(0));
    SetContent(given(1));
}

void TwoButtonDialog::OnCloseRequested() {
    // An action may do much, such as logging out, so the back key never stands for one.
    if (!(noVisible ? noAction : yesAction))
        Hide();
}

// The check for an open dialog keeps a second click, made while it is closing, from running an
// action again. An empty action just closes the dialog.
void TwoButtonDialog::Answer(const Action& action) {
    if (!IsOpen())
        return;
    if (action)
        Guarded(action);
    Hide();
}

ConfirmDialog* ConfirmDialog::Show(const QString& title, const QString& content, Action yes,
                                   Action no, const QString& yesLabel, const QString& noLabel) {
    return Open<ConfirmDialog>(kConfirm, QUEUE, {title, content, yesLabel, noLabel}, std::move(yes),
                               std::move(no));
}

ConfirmDialog* ConfirmDialog::ShowNoQueue(const QString& title, const QString& content, Action yes,
                                          Action no, const QString& yesLabel,
                                          const QString& noLabel) {
    return Open<ConfirmDialog>(kConfirm, NO_QUEUE, {title, content, yesLabel, noLabel},
                               std::move(yes), std::move(no));
}

ConfirmDialog* ConfirmDialog::ShowOneButtonNoQueue(const QString& title, const QString& content,
                                                   Action yes, const QString& yesLabel) {
    ConfirmDialog* dialog = ShowNoQueue(title, content, std::move(yes), {}, yesLabel);
    // Set after the dialog has been shown, so the signal is needed for the layout to drop the
    // second button.
    dialog->noVisible = false;
    emit dialog->changed();
    return dialog;
}

ConfirmQuitDialog* ConfirmQuitDialog::Ins() {
    return qobject_cast<ConfirmQuitDialog*>(Popups::Ins().FindOpen(kConfirmQuit));
}

ConfirmQuitDialog* ConfirmQuitDialog::Show() {
    return BasePopup::Show<ConfirmQuitDialog>(kConfirmQuit);
}

ConfirmQuitDialog* ConfirmQuitDialog::Show(const QString& title, const QString& content, Action yes,
                                           Action no) {
    return Open<ConfirmQuitDialog>(kConfirmQuit, QUEUE, {title, content}, std::move(yes),
                                   std::move(no));
}

ConfirmQuitDialog* ConfirmQuitDialog::ShowNoQueue(const QString& title, const QString& content,
                                                  Action yes, Action no) {
    return Open<ConfirmQuitDialog>(kConfirmQuit, NO_QUEUE, {title, content}, std::move(yes),
                                   std::move(no));
}

// The question for the Show() without texts; the other two pass their own through SetParams.
void ConfirmQuitDialog::OnCreate() {
    SetTitle(StringExt::ToLocalized("TXT_QUIT_TITLE"));
    SetContent(StringExt::ToLocalized("TXT_QUIT_QUESTION"));
}

} // namespace vela
