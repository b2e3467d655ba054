/*
 * Shows prompt suggestions for the text being typed and shortens long texts for display. OnShow
 * stores the words and goes through ReLoadHint, which empties the slots at once and starts
 * LoadHint; the slots stay empty if that search brings nothing.
 */
#include "app/image/prompts/search_promtpt.h"

#include "app/backend/client/game_service.h"
#include "framework/core/util/list_ext.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/property.h"

namespace vela {

void SearchPromtpt::OnShow(const QString& text) {
    SetProperty(this, shown, true, &SearchPromtpt::shownChanged);
    textInput = text;
    ReLoadHint();
}

void SearchPromtpt::OnEnable() {
    Popups::Ins().backPressed.Add(WhileActive(), [this] { OnHide(); });
}

void SearchPromtpt::OnHide() {
    SetProperty(this, shown, false, &SearchPromtpt::shownChanged);
}

void SearchPromtpt::ReLoadHint() {
    hints.clear();
    emit hintsChanged();
    LoadHint();
}

QString SearchPromtpt::GetChildText(const QString& text) {
    if (text.size() < kMaxLengthText)
        return text;
    qsizetype from = text.size() - kMaxLengthText;
    // Starting on the second half of a surrogate pair would show a broken character. With 45 units
    // `from` is 5; if unit 5 is a low surrogate, the cut moves to 6.
    if (text[from].isLowSurrogate())
        ++from;
    return "..." + text.mid(from);
}

QString SearchPromtpt::GetItemText(const QString& text) {
    return text.size() < kMaxLengthText ? text : StringExt::Left(text, kMaxLengthText) + "...";
}

Task<> SearchPromtpt::LoadHint() {
    const auto answer = co_await GameService::SearchImagePrompt2(textInput, -1);
    if (!answer || !answer->data || answer->data->empty())
        co_return;
    hints.clear();
    // Each slot draws from the whole answer, so a prompt can appear twice.
    for (int slot = 0; slot < numOfItems; ++slot)
        hints.append((*answer->data)[ListExt::detail::DrawIndex(*answer->data)].prompt);
    emit hintsChanged();
}

} // namespace vela
