/*
 * Exercises the notification dots drawn by UINotifyLayout for a shop and for the season pass. The
 * constructor overrides the asset tables before the records register, each test loads a dot from
 * QML, and then the UserShop, UserArena or UserData singleton behind it is changed. No frames are
 * run between such a change and the check, so the dot has to react within the call itself.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/rewards/ui_notify.h"
#include "framework/features/shops/user_shop.h"
#include "framework/features/tracks/user_arena.h"
#include "tests/support/data/records_test.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class RedDotsTest : public WithRecords<UiTest> {
protected:
    RedDotsTest() {
        OverrideSettings("ShopAsset", R"({"groups": [{"id": 10}, {"id": 20}], "datas": [
            {"id": 11, "shopId": 10, "type": "Currency", "contentId": 1002, "quantity": 1,
             "price": {"currencyId": 1002, "value": 0}},
            {"id": 21, "shopId": 20, "type": "Currency", "contentId": 1002,
             "price": {"currencyId": 1002, "value": 0}}]})");
        OverrideSettings("ArenaAsset", R"({"requireStatId": 70, "levels": [
            {"level": 1, "requireValue": 100, "reward": {"currencies": [{"contentId": 1002, "amount": 1}]}},
            {"level": 2, "requireValue": 100, "reward": {"currencies": [{"contentId": 1002, "amount": 2}]}}],
            "finalLevel": {"level": 3, "requireValue": 50}})");
        OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [{"id": 70}]}})");
    }

    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        LocalData::Register<UserShop>();
        LocalData::Register<UserArena>();
    }

    // `more` is pasted into the QML as further property assignments, such as "shopId: 10"; left
    // empty, it adds just a stray semicolon.
    QQuickItem* Dot(const QByteArray& kind, const QByteArray& more = {}) {
        QQuickItem* dot = Load("import Vela.Features\nUINotifyLayout { notify: UINotify." + kind +
                               "; " + more + " }");
        Frames();
        return dot;
    }
};

TEST_F(RedDotsTest, AShopDotShowsWhileAFreeItemIsInStock) {
    QQuickItem* gift = Dot("Shop", "shopId: 10");
    EXPECT_TRUE(gift->isVisible());
    // Stock falls from 1 to 0, so the free item is sold out and the dot goes.
    UserShop::Ins().Find(10)->FindShopItem(11)->AddQuantity(-1);
    EXPECT_FALSE(gift->isVisible());

    // A free item without a limit is no gift; a shop that the user lacks has nothing either.
    EXPECT_FALSE(Dot("Shop", "shopId: 20")->isVisible());
    EXPECT_FALSE(Dot("Shop", "shopId: 99")->isVisible());
}

TEST_F(RedDotsTest, ASeasonPassDotFollowsEveryNotificationOfThePass) {
    QQuickItem* dot = Dot("BattlePass");
    EXPECT_FALSE(dot->isVisible());
    Await(UserArena::Ins().UpdateSeason());
    // 100 is the whole requirement of level 1, so its reward starts waiting. The season has to be
    // running first.
    UserData::AddStat(70, 100);
    EXPECT_TRUE(dot->isVisible());
    UserArena::Ins().ClaimReward(1, false);
    EXPECT_FALSE(dot->isVisible());
    // Hidden, it still follows the pass.
    UserData::AddStat(70, 100);
    // The second 100 completes level 2, whose reward is a new reason to show.
    EXPECT_TRUE(dot->isVisible());
}

} // namespace
} // namespace zemko::test
