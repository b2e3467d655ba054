/*
 * Runs the developer buttons that end or replay a tutorial or add currency, each action wrapped in
 * Guarded.
 */
#include "framework/ui/cheats/cheat_buttons.h"

#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"

namespace zemko {

void CheatSkipButton::Click() {
    Guarded([] { TutorialManager::Ins().EndTutorial(); });
}

void CheatTutorial::Replay(int index) {
    Guarded([index] {
        const auto& tutorials = TutorialAsset::Ins().tutorials;
        if (index >= 0 && index < std::ssize(tutorials))
            UserTutorial::Ins().ResetTutorial(tutorials[index].id);
    });
}

void CheatTutorial::OnEnable() {
    // Rebuilt on each enable in the order of the asset, because Replay uses the position in this
    // list as an index into the same tutorials.
    options.clear();
    for (const TutorialDetail& tutorial : TutorialAsset::Ins().tutorials)
        options.append(tutorial.name);
    emit optionsChanged();
}

void CheatCurrencyBtn::Click() {
    Guarded([this] {
        // An unknown currency name does nothing.
        if (const auto currency = UserCurrency::Get(currencyName))
            currency->AddValue(value);
    });
}

} // namespace zemko
