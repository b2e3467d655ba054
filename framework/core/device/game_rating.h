#pragma once

#include "framework/core/singleton.h"

namespace zemko {

/// Shows the store's rating prompt or, when that cannot be launched, the app's store page.
class GameRating : public QObject, public SingletonMono<GameRating> {
public:
    static void Show() { Ins().Show_Internal(); }
    Task<> Show_Internal();
};

} // namespace zemko
