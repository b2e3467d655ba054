/*
 * Lists the games, starts one for its price, and makes quiz questions against payment. Starting
 * the quiz leaves one prepaid round in `paidQuizzes`; the next quiz request turns that round back
 * into balance and then pays in the ordinary way, so both ends must use the same price. The
 * handlers hold the backend by reference, so it must outlive the routes.
 */
#include "services/ai/backend.h"

namespace zemko::services {
namespace {

constexpr int kDefaultQuestions = 10;
constexpr int kMostQuestions = 50;

// The quiz is whichever game stands first in the catalogue, so a new order there moves the prepaid
// round to another game. The list must not be empty.
const Game& QuizOf(const Backend& backend) {
    return backend.catalogue.games.front();
}

Response ListGames(Backend& backend, const Call&) {
    QJsonArray games;
    for (const Game& game : backend.catalogue.games) {
        games.append(QJsonObject{{"_id", game.id},
                                 {"gameId", game.id},
                                 {"creditPrice", game.price},
                                 {"creditReward", QJsonArray()},
                                 {"selectCount", game.selectCount + backend.Selections(game.id)},
                                 {"__v", "0"}});
    }
    return Data(games);
}

Response Play(Backend& backend, const Call& call) {
    const Game* game = FindBy(backend.catalogue.games, &Game::id, call.form.Text("gameId"));
    if (!game)
        throw HttpError(404, "There is no such game");
    backend.Charge(call.user.userId, game->price);
    backend.CountSelection(game->id);
    // Addresses are compared here, so FindBy has to point into the catalogue itself and not at a
    // copy.
    if (game == &QuizOf(backend))
        backend.host.store.Execute("UPDATE ai_users SET paidQuizzes = paidQuizzes + 1 WHERE id = ?",
                                   {call.user.userId});
    return Success();
}

/// Opening the quiz pays for its first round; each further round costs the same again.
Response MakeQuiz(Backend& backend, const Call& call) {
    const QString& userId = call.user.userId;
    const int count =
        call.form.Has("number") ? call.form.Number("number", 1, kMostQuestions) : kDefaultQuestions;
    const auto make = [&] {
        return Data(Json::Write(backend.generator->Quiz(call.form.Optional("topic"), count,
                                                        call.form.Optional("language"))));
    };
    // The advance goes back to the balance first, so that a round that fails costs nothing.
    if (backend.host.store.Execute(
            "UPDATE ai_users SET paidQuizzes = paidQuizzes - 1 WHERE id = ? AND paidQuizzes > 0",
            {userId}) > 0)
        backend.Grant(userId, QuizOf(backend).price);
    // At a price of 5, a prepaid round gets 5 back above and pays 5 here; without one, only the 5
    // here are due.
    return backend.Paid(userId, QuizOf(backend).price, make);
}

} // namespace

void AddGameActions(Backend& backend) {
    backend.Get("getGameList", std::bind_front(ListGames, std::ref(backend)));
    backend.Post("playGame", std::bind_front(Play, std::ref(backend)));
    backend.Get("generateQuizData", std::bind_front(MakeQuiz, std::ref(backend)));
    backend.Post("generateQuizData", std::bind_front(MakeQuiz, std::ref(backend)));
}

} // namespace zemko::services
