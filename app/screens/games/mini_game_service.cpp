/*
 * Sends the games' requests to the backend by action name. OrNone wraps the two calls whose answer
 * is optional, OrCode the two whose result must carry a code for the caller to test.
 */
#include "app/screens/games/mini_game_service.h"

namespace vela {

GameService::Answer<GameDataResult> MiniGameService::GetGameList() {
    return GameServiceAPI::OrNone(GameServiceAPI::Get<GameDataResult>("getGameList"));
}

Task<ResponeResult> MiniGameService::PlayGame(const QString& gameId) {
    return GameServiceAPI::OrCode(
        GameServiceAPI::Post<ResponeResult>("playGame", EncryptedForm({"gameId", gameId})));
}

Task<QuizDataResult> MiniGameService::GenerateQuizData(const QString& topic, int number,
                                                       const QString& languge) {
    return GameServiceAPI::OrCode(GameServiceAPI::Post<QuizDataResult>(
        "generateQuizData",
        EncryptedForm({"topic", topic, "number", number, "language", languge})));
}

// Uses the same action name as the overload with parameters; that one is a POST, this one a GET.
GameService::Answer<QuizDataResult> MiniGameService::GenerateQuizData() {
    return GameServiceAPI::OrNone(GameServiceAPI::Get<QuizDataResult>("generateQuizData"));
}

} // namespace vela
