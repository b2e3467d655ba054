#pragma once

#include "app/backend/client/game_service.h"

namespace vela {

/// The call's answer, or none however it failed. For callers that have a loading popup to dismiss.
template <class T>
Task<Reply<T>> AnswerOf(GameService::Answer<T> call) {
    try {
        co_return co_await call;
    } catch (...) {
        Log::Exception(std::current_exception());
        co_return Reply<T>(std::nullopt, ResponseCode::UNKNOWN_ERROR);
    }
}

/// The same for its `data`. An answer without any is a failed call.
template <class Data>
Task<Reply<Data>> DataOf(GameService::Answer<Result<Data>> call) {
    const auto answer = co_await AnswerOf(call);
    if (!answer || !answer->data)
        co_return Reply<Data>(std::nullopt, answer ? answer->code : answer.Failure());
    co_return answer->data;
}

} // namespace vela
