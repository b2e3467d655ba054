/*
 * Lets the user choose personalities, hobbies or a role in popups that edit their own copy of the
 * choice. The caller passes the current choice and a save callback; taps change only the copy, and
 * saving hands it back. Closing without saving therefore leaves the caller's data alone.
 */
#include "app/chat/companions/popups/choice_popups.h"

#include "app/backend/config/game_config.h"
#include "framework/core/util/list_ext.h"

namespace vela {
namespace {

constexpr int kRowWidth = 50;

template <class Callback, class Choice>
void SaveAndClose(UIPopup& popup, const Callback& save, const Choice& choice) {
    // The callback may be empty, and a popup that is no longer open saves nothing. Hide() is
    // called in each case.
    if (save && popup.IsOpen())
        Guarded([&] { save(choice); });
    popup.Hide();
}

} // namespace

void MultipleChoicePopup::SetParams(const ScreenParams& params) {
    selection = params.at(0).As<QStringList>();
    SaveAction = params.at(1).As<SaveCallback>();
    // Comes last, as it reads and extends the selection.
    LoadPersonality();
}

void MultipleChoicePopup::LoadPersonality() {
    QStringList texts;
    for (const auto& [text, isSelected] : Offered()) {
        texts.append(text);
        // Preselected entries join the selection, so they are saved even if never tapped; the
        // check prevents doubles. This must be finished before AddPacked() marks the chips.
        if (isSelected && !selection.contains(text))
            selection.append(text);
    }
    groupText->AddPacked(texts, kRowWidth, selection,
                         std::bind_front(&MultipleChoicePopup::SetPersonality, this));
}

void MultipleChoicePopup::SetPersonality(const QString& text, bool selected) {
    if (selected)
        selection.append(text);
    else
        selection.removeOne(text);
}

void MultipleChoicePopup::SaveOnClick() {
    SaveAndClose(*this, SaveAction, selection);
}

MultipleChoicePopup::Choices CharacterPopup::Offered() const {
    return ListExt::Map(GameConfig::Ins().personalityLoverDatas,
                        [](const PersonalityLoverData& entry) {
                            return std::pair(entry.personality, entry.isSelected);
                        });
}

MultipleChoicePopup::Choices HobbiesPopup::Offered() const {
    return ListExt::Map(GameConfig::Ins().hobbyLoverDatas, [](const HobbyLoverData& entry) {
        return std::pair(entry.hobby, entry.isSelected);
    });
}

void InteractionsPopup::SetParams(const ScreenParams& params) {
    currRole = params.at(0).As<QString>();
    SaveAction = params.at(1).As<SaveCallback>();
    chips->AddTexts(RoleIds, std::bind_front(&InteractionsPopup::SetPersonality, this), currRole);
}

void InteractionsPopup::SetPersonality(const QString& role, bool) {
    // Clears the tapped chip as well. A chip with isTogle set selects itself after this callback,
    // so it ends as the only one selected.
    chips->ResetItem();
    currRole = role;
}

void InteractionsPopup::SaveOnClick() {
    SaveAndClose(*this, SaveAction, currRole);
}

} // namespace vela
