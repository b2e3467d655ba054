#include "framework/ui/tutorial/tutorial_panels.h"

#include "framework/core/util/string_ext.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void UITutorialInstruction::Show(const QString& text, bool showOverlay) {
    if (overlay)
        overlay->setVisible(showOverlay);
    else if (showOverlay)
        Log::Error("Require show overlay Instruction but Overlay reference is not set!");
    setVisible(true);
    showContinueText = true;
    clickEnabled = true;
    DisplayInstruction(text);
}

void UITutorialInstruction::DisplayInstruction(const QString& text) {
    instruction = StringExt::ToLocalized(text);
    if (writingSpeed <= 0) {
        DisplayImmediately();
        return;
    }
    const double startTime = Clock::Ins().GameTime();
    typewriter.Cancel();
    typewriter = Clock::Ins().Every(WhileActive(), writingSpeed, TimeBase::Game,
                                    [this, startTime] { Write(startTime); });
    Write(startTime);
}

// Counted from the start, so that late frames do not slow the writing down.
void UITutorialInstruction::Write(double startTime) {
    const auto letters =
        1 + static_cast<qsizetype>((Clock::Ins().GameTime() - startTime) / writingSpeed + 1e-3);
    if (letters > instruction.size()) {
        DisplayImmediately();
        return;
    }
    instructionText = StringExt::Left(instruction, letters);
    emit changed();
}

void UITutorialInstruction::DisplayImmediately() {
    typewriter.Cancel();
    instructionText = instruction;
    emit changed();
    OnWritingEnded();
}

void UITutorialInstruction::EnableClick(bool enabled) {
    SetProperty(this, clickEnabled, enabled, &UITutorialInstruction::changed);
}

void UITutorialInstruction::ShowContinueText(bool show) {
    SetProperty(this, showContinueText, show, &UITutorialInstruction::changed);
}

void UITutorialInstruction::SetFocusRect(QRectF rect, QRectF keepClear) {
    SetProperty(this, clearRect, rect.isEmpty() ? rect : rect.united(keepClear),
                &UITutorialInstruction::changed);
    SetProperty(this, focusRect, rect, &UITutorialInstruction::changed);
}

void UITutorialInstruction::Click() {
    Guarded([this] { Writing() ? DisplayImmediately() : OnClicked(); });
}

void UITutorialDialog::Show(const QString& title, const QString& text) {
    autoHide.Cancel();
    closing = false;
    header = title;
    content = text;
    setVisible(true);
    emit shown();
}

void UITutorialDialog::Hide() {
    if (!isVisible() || std::exchange(closing, true))
        return;
    autoHide.Cancel();
    if (animated)
        emit closeTriggered();
    else
        CloseAnimationDone();
}

void UITutorialDialog::HideAfter(float seconds) {
    autoHide.Cancel();
    autoHide = Clock::Ins().After(this, seconds, TimeBase::Real, [this] { Hide(); });
}

void UITutorialDialog::CloseAnimationDone() {
    if (!std::exchange(closing, false))
        return;
    setVisible(false);
    Guarded(OnHide);
}

} // namespace zemko
