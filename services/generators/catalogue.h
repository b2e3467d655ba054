#pragma once

#include "platform/base/json.h"

namespace zemko::services {

/// Someone to chat with: the assistant, a role bot or a companion.
struct Persona {
    /// Its name as a file name: "professor-ada".
    QString Slug() const { return name.toLower().replace(' ', '-'); }

    QString id;
    QString category;
    QString name;
    QString greeting;
    /// Completes "You are <name>, ...".
    QString character;
    /// What it says while no model is connected.
    QStringList sayings;
    int selectCount = 0;
};
BOOST_DESCRIBE_STRUCT(Persona, (), (id, category, name, greeting, character, sayings, selectCount))

struct PictureStyle {
    QString id;
    QString label;
    /// For the painter, or for a model's prompt.
    QString words;
};
BOOST_DESCRIBE_STRUCT(PictureStyle, (), (id, label, words))

struct PictureCategory {
    QString id;
    QString label;
    /// The prompt that its icons are painted from.
    QString sample;
    std::vector<PictureStyle> styles;
};
BOOST_DESCRIBE_STRUCT(PictureCategory, (), (id, label, sample, styles))

struct Game {
    QString id;
    int price = 0;
    int selectCount = 0;
};
BOOST_DESCRIBE_STRUCT(Game, (), (id, price, selectCount))

/// content/catalogue.json.
struct Catalogue {
    static const Catalogue& Get();

    /// Null when there is none.
    const PictureStyle* FindStyle(const QString& id) const;
    /// The prompts that share most words with `text`, best first; all of them when none does.
    /// A number at the end of the text starts the list that much further on.
    std::vector<int> SearchPrompts(const QString& text) const;

    Persona assistant;
    std::vector<Persona> bots;
    /// Those that every user has.
    std::vector<Persona> companions;
    QStringList companionSayings;
    QStringList personalities;
    QStringList hobbies;
    /// The quiz comes first.
    std::vector<Game> games;
    std::vector<PictureCategory> categories;
    QStringList prompts;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (),
                      (assistant, bots, companions, companionSayings, personalities, hobbies, games,
                       categories, prompts))

/// The element of `list` whose `field` is `value`, or null.
template <class T>
const T* FindBy(const std::vector<T>& list, QString T::*field, const QString& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

} // namespace zemko::services
