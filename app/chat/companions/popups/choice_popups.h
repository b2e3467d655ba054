/*
 * Lets the user pick personalities, hobbies or a single role. Each static Show packs the current
 * value and a save callback into the parameters of CompanionPopup::Open, which refuses when a
 * popup of that kName is open. Two of the popups share MultipleChoicePopup and supply their own
 * Offered and name; the third keeps its own single-choice state.
 */
#pragma once

// The popups in which the companion form's choices are made. Only saving hands anything back.

#include "app/chat/chips/text_chips.h"
#include "app/chat/companions/popups/companion_popup.h"

namespace vela {

/// Any number of choices, kept in the order of the taps.
class MultipleChoicePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vela::GroupTextHandler* groupText MEMBER groupText)

public:
    using SaveCallback = std::function<void(const QStringList&)>;

    Q_INVOKABLE void SaveOnClick();

protected:
    /// Each choice's text, and whether it is selected from the start.
    using Choices = std::vector<std::pair<QString, bool>>;
    virtual Choices Offered() const = 0;

private:
    void SetParams(const ScreenParams& params) override;
    void LoadPersonality();
    void SetPersonality(const QString& text, bool selected);

    GroupTextHandler* groupText = nullptr;
    QStringList selection;
    SaveCallback SaveAction;
};

// The BasePopup side comes first in the base list, because moc expects the QObject-derived base
// there.
class CharacterPopup : public MultipleChoicePopup, public CompanionPopup<CharacterPopup> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kName = "Character";
    // Index 0 is the list and index 1 the callback. HobbiesPopup packs the same order, since both
    // go through the SetParams they inherit.
    static void Show(const QStringList& personalities, SaveCallback saveAction) {
        Open({personalities, std::move(saveAction)});
    }

private:
    Choices Offered() const override;
};

// The check for an open popup goes by kName, so an open CharacterPopup does not make Open refuse
// this one.
class HobbiesPopup : public MultipleChoicePopup, public CompanionPopup<HobbiesPopup> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kName = "Hobbies";
    static void Show(const QStringList& hobbies, SaveCallback saveAction) {
        Open({hobbies, std::move(saveAction)});
    }

private:
    Choices Offered() const override;
};

/// One relation.
class InteractionsPopup : public zemko::BasePopup, public CompanionPopup<InteractionsPopup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UITextHandler* chips MEMBER chips)
    Q_PROPERTY(QStringList roleIds MEMBER RoleIds)

public:
    using SaveCallback = std::function<void(const QString&)>;

    static constexpr auto kName = "Interactions";
    static void Show(const QString& currentRole, SaveCallback saveAction) {
        Open({currentRole, std::move(saveAction)});
    }

    Q_INVOKABLE void SaveOnClick();

private:
    void SetParams(const ScreenParams& params) override;
    void SetPersonality(const QString& role, bool selected);

    // Null until QML assigns the property, as with groupText above.
    UITextHandler* chips = nullptr;
    QStringList RoleIds;
    QString currRole;
    SaveCallback SaveAction;
};

} // namespace vela
