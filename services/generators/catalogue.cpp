/*
 * Loads the bundled catalogue and searches it. The file is read on the first Get(), and later
 * calls return the same constant object, so a style found in it stays valid while the program
 * runs.
 */
#include "services/generators/catalogue.h"

#include "platform/base/files.h"
#include "services/generators/words.h"

namespace zemko::services {

const Catalogue& Catalogue::Get() {
    static const auto catalogue =
        Json::Deserialize<Catalogue>(Files::Read(":/services/catalogue.json"));
    return catalogue;
}

const PictureStyle* Catalogue::FindStyle(const QString& id) const {
    for (const PictureCategory& category : categories) {
        if (const PictureStyle* style = FindBy(category.styles, &PictureStyle::id, id))
            return style;
    }
    return nullptr;
}

std::vector<int> Catalogue::SearchPrompts(const QString& text) const {
    static const QStringList fillers = Words("a an and at by in of on over the under with");
    QStringList wanted = Words(text.left(500));
    wanted.removeIf([](const QString& word) { return fillers.contains(word); });

    std::vector<int> found;
    std::vector<qsizetype> scores;
    for (const QString& prompt : prompts) {
        // Matching beginnings serves a word that is still being typed.
        const QString words = ' ' + Words(prompt).join(' ');
        found.push_back(static_cast<int>(scores.size()));
        scores.push_back(std::ranges::count_if(
            wanted, [&](const QString& word) { return words.contains(' ' + word); }));
    }
    // Without words to look for, every prompt is wanted; with words, only those that match.
    if (!wanted.isEmpty())
        std::erase_if(found, [&](int index) { return scores[index] == 0; });
    if (found.empty())
        return found;
    // Stable, so that prompts with equal scores keep their order in the catalogue.
    std::ranges::stable_sort(found, std::greater(), [&](int index) { return scores[index]; });
    // A text that does not end in a number gives 0 and leaves the order alone. With five found, an
    // ending of 7 starts the list at index 2. The remainder needs a list that is not empty, hence
    // the return above.
    std::ranges::rotate(found, found.begin() + text.section(' ', -1).toUInt() % found.size());
    return found;
}

} // namespace zemko::services
