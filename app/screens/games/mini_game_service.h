#pragma once

#include "app/backend/client/game_service.h"

namespace vela {

/// The backend's game actions. A backend error is logged; then an optional answer is none, and any
/// other holds only the error's code. Other failures reach the caller's task.
class MiniGameService : public GameService {
public:
    static Answer<GameDataResult> GetGameList();
    /// Code 0 means that the play has been paid for.
    static Task<ResponeResult> PlayGame(const QString& gameId);
    static Task<QuizDataResult> GenerateQuizData(const QString& topic, int number,
                                                 const QString& languge);
    /// The backend's own choice of topic and length.
    static Answer<QuizDataResult> GenerateQuizData();
};

} // namespace vela
