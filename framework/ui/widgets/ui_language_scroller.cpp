/*
 * Builds the language buttons on the first frame, moves the highlight with each click and applies
 * the choice in Confirm(). The highlighted button and the one in force are the same at the start
 * and after a successful Confirm(), and differ in between.
 */
#include "framework/ui/widgets/ui_language_scroller.h"

#include "framework/data/records/user_data.h"
#include "platform/engine/localization.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void UILanguageButton::SetData(const zemko::Language& data) {
    language = data;
    setObjectName(language.code);
    emit changed();
}

void UILanguageButton::SetSelected(bool isSelected) {
    SetProperty(this, selected, isSelected, &UILanguageButton::changed);
}

void UILanguageScroller::OnFirstFrame() {
    listContainer.SetList(
        container, GlobalConfig::Ins().languages, [this](UILanguageButton* button) {
            button->onClick.Add(this, &UILanguageScroller::OnLanguageSelected);
            // The first match wins if a code is listed twice.
            if (!selectedButton && button->Language().code == UserData::Language())
                selectedButton = button;
        });
    // Without a match nothing is highlighted, and Confirm() does nothing until a button is
    // clicked.
    if (!selectedButton)
        return;
    OnLanguageSelected(selectedButton);
    // A selected button exists here, so the list is not empty.
    if (UILanguageButton* first = listContainer.UIList.front(); first != selectedButton)
        selectedButton->stackBefore(first);
}

void UILanguageScroller::OnLanguageSelected(UILanguageButton* button) {
    if (newLanguageButton)
        newLanguageButton->SetSelected(false);
    newLanguageButton = button;
    button->SetSelected(true);
}

void UILanguageScroller::Confirm() {
    if (!newLanguageButton || newLanguageButton == selectedButton)
        return;
    Guarded([this] {
        const QString code = newLanguageButton->Language().code;
        Localization::Ins().SetLanguage(code);
        UserData::SetLanguage(code);
        // Comes last, so that if a call above throws, Confirm() can be tried again.
        selectedButton = newLanguageButton;
    });
}

} // namespace zemko
