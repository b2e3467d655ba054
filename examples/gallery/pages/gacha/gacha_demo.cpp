/*
 * Plays through gacha periods by changing the shared clock and records, while a subscription tells
 * QML to read the two flags again. The clock has to move before UpdateNewDayLogin, or the login
 * would still see the old day.
 */
#include "examples/gallery/pages/gacha/gacha_demo.h"

#include "framework/data/records/user_currency.h"
#include "platform/engine/clock.h"

namespace vela {

using namespace zemko;

void GachaDemo::OnFirstFrame() {
    UserGatcha::Ins().Subscribe(
        QString(), this, [this](BaseUserData&) { emit periodChanged(); }, true);
}

void GachaDemo::AddCoins(int amount) {
    Guarded([&] {
        if (const auto coins = UserCurrency::Get(1002))
            coins->AddValue(amount);
    });
}

void GachaDemo::NextPeriod() {
    Guarded([&] {
        Clock::Ins().SetNow(UserGatcha::Ins().EndTime().addSecs(60));
        UserGatcha::Ins().UpdateNewDayLogin();
    });
}

void GachaDemo::NextDay() {
    Guarded([&] {
        // Goes by the calendar: 15:00 on the 3rd becomes 00:01 on the 4th, not 15:00.
        Clock::Ins().SetNow(Clock::Ins().Now().date().addDays(1).startOfDay().addSecs(60));
        UserGatcha::Ins().UpdateNewDayLogin();
    });
}

bool GachaDemo::HasSpin() const {
    return UserGatcha::Ins().Spin() != nullptr;
}

bool GachaDemo::HasLuckyBoxes() const {
    return UserGatcha::Ins().LuckyBoxes() != nullptr;
}

} // namespace vela
