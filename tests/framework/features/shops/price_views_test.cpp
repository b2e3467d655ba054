/*
 * Exercises the QML views that show money: a shop with its buy buttons, a price label and a
 * currency counter. The fixtures define two currencies, a plain one and one that grows over time,
 * and Make() builds a view around them. Tests then change the wallet through UserCurrency and read
 * back texts, colours and visibility by object path. The wallet is shared state, so the amounts
 * within a test build on one another.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/shops/ui_currency.h"
#include "framework/features/shops/ui_price.h"
#include "framework/features/shops/ui_shop.h"
#include "framework/features/shops/user_shop.h"
#include "framework/ui/collect/collecting_manager.h"
#include "tests/support/data/records_test.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class PriceViewsTest : public WithRecords<UiTest> {
protected:
    // Currency 1002 starts without an initial value here, while 1006 starts at 2 and grows by
    // itself up to 5.
    PriceViewsTest() {
        OverrideSettings("GameDefinitionAsset", R"({"currencies": [
            {"id": 1002, "name": "Coin", "icon": "images/rewards/coin.svg"},
            {"id": 1006, "name": "Live", "icon": "images/rewards/potion.svg", "initialValue": 2,
             "growOverTime": true, "growMaxValue": 5, "growPeriod": 600}]})");
    }

    // The layout is wrapped in an Item, so the wanted view is that item's first child. The cast
    // yields null if the QML type is not a T, so T has to match the layout named in the text.
    template <class T>
    T* Make(const QByteArray& qml) {
        auto* made = qobject_cast<T*>(
            Load("import Vela.Features\nItem {" + qml + "}")->childItems().first());
        Frames();
        return made;
    }

    QColor TextColour(const QString& path) { return Find(path)->property("color").value<QColor>(); }

    static Currency& Coins() { return *UserCurrency::Get(1002); }
};

class ShopViewTest : public PriceViewsTest {
protected:
    // Item 11 has no quantity and is therefore unlimited. Item 12 sells content 4242, which the
    // currency table does not define, so it can be displayed but not granted.
    ShopViewTest() {
        OverrideSettings("ShopAsset", R"({"groups": [{"id": 10}], "datas": [
            {"id": 11, "shopId": 10, "type": "Currency", "contentId": 1006, "contentValue": 2,
             "price": {"currencyId": 1002, "value": 30}},
            {"id": 12, "shopId": 10, "type": "Currency", "contentId": 4242, "quantity": 3,
             "price": {"currencyId": 1002, "value": 30}}]})");
    }

    void OnRuntimeStarted() override {
        PriceViewsTest::OnRuntimeStarted();
        LocalData::Register<UserShop>();
    }
};

TEST_F(ShopViewTest, AShopChargesOnlyForWhatItCanGrant) {
    // 70 coins cover two purchases at 30 and leave 10, too little for a third, which is why the
    // button ends up disabled.
    Coins().AddValue(70);
    auto* shop = Make<UIShop>(R"(UIShopLayout { objectName: "shop"; width: 360; shopId: 10 })");
    QStringList events;
    QObject::connect(shop, &UIShop::itemBought, [&](const QString&) { events << "bought"; });
    QObject::connect(shop, &UIShop::itemSelected, [&](const QString&) { events << "selected"; });
    ASSERT_TRUE(Appears("shop/shopItem11"));

    Click("shop/shopItem11/buyButton");
    Click("shop/shopItem11/buyButton");
    EXPECT_EQ(Coins().Value(), 10);
    // Two purchases of 2 bring the lives from 2 to 6. That is above growMaxValue 5, so the maximum
    // limits growth but not what is bought.
    EXPECT_EQ(UserCurrency::Get(1006)->Value(), 2 + 4);
    EXPECT_EQ(UserShop::Ins().Find(10)->FindShopItem(11)->Quantity(), -1);
    EXPECT_FALSE(Find("shop/shopItem11/buyButton")->isEnabled());

    // 10 + 50 = 60 coins would pay for item 12, so the refusal comes from its content and not from
    // the wallet. Coins and stock stay untouched, and the click counts as a selection only.
    Coins().AddValue(50);
    Find<UIShopItem>("shop/shopItem12")->Click();
    EXPECT_EQ(Coins().Value(), 60);
    EXPECT_EQ(UserShop::Ins().Find(10)->FindShopItem(12)->Quantity(), 3);
    EXPECT_TRUE(log.Contains("Shop item 12 sells 4242"));
    EXPECT_THAT(events, testing::ElementsAre("bought", "bought", "selected"));
}

TEST_F(PriceViewsTest, APriceIsColouredByWhatTheWalletHolds) {
    Coins().AddValue(120);
    auto* price = Make<UIPrice>(
        R"(UIPriceLayout { objectName: "price"; currencyId: 1002; color: "white"; cantPayColor: "red" })");
    EXPECT_FALSE(price->UserCanPay());
    EXPECT_EQ(TextOf("price/priceText"), "");

    struct Case {
        qint64 value;
        QString text;
        bool canPay;
        bool iconShown;
    };
    // The wallet holds 120, so 120 and 121 test both sides of the limit: an exact match can still
    // be paid. Zero replaces the number with a word and drops the icon.
    for (const auto& [value, text, canPay, iconShown] : {Case{50, "50", true, true},
                                                         {120, "120", true, true},
                                                         {121, "121", false, true},
                                                         {2500000, "2,500K", false, true},
                                                         {0, "Free", true, false}}) {
        SCOPED_TRACE(value);
        price->SetPriceValue(value);
        Frames();
        EXPECT_EQ(TextOf("price/priceText"), text);
        EXPECT_EQ(price->UserCanPay(), canPay);
        if (value != 0)
            EXPECT_EQ(TextColour("price/priceText"), canPay ? QColor(Qt::white) : QColor(Qt::red));
        EXPECT_EQ(IsShown("price/priceIcon"), iconShown);
    }

    price->SetPrice({.currencyId = 1002, .value = 1234567});
    price->setProperty("digit", 3);
    price->setProperty("precision", 2);
    price->UpdateUI();
    // Three digits with two decimals turn 1234567 into 1.23M, where the default format above
    // writes 2500000 as 2,500K.
    EXPECT_EQ(TextOf("price/priceText"), "1.23M");

    // A currency that the user does not have leaves the last price shown.
    price->SetPrice({.currencyId = 4242, .value = 5});
    EXPECT_FALSE(price->UserCanPay());
    EXPECT_EQ(TextOf("price/priceText"), "1.23M");
}

TEST_F(PriceViewsTest, ACounterLeavesAGainToItsCollectHandlerButShowsASpend) {
    Coins().AddValue(100);
    auto* counter =
        Make<UICurrency>(R"(UICurrencyLayout { objectName: "coins"; currencyId: 1002 })");
    EXPECT_EQ(TextOf("coins/valueText"), "100");
    EXPECT_FALSE(IsShown("coins/growCountdown"));

    // From here on a gain is held back: the wallet goes to 150 while the text stays at 100. The
    // handler then moves the text along that gain, so 0.5 shows 100 + 50 / 2 = 125.
    counter->CollectHandlerListening = true;
    Coins().AddValue(50);
    EXPECT_EQ(TextOf("coins/valueText"), "100");
    counter->ShowLastValueWithPercent(0.5);
    EXPECT_EQ(TextOf("coins/valueText"), "125");
    counter->ShowLastValueWithPercent(1);
    EXPECT_EQ(TextOf("coins/valueText"), "150");

    Coins().AddValue(-30);
    EXPECT_EQ(TextOf("coins/valueText"), "120");
    // The last value is the one before the latest change, so after the spend from 150 to 120 this
    // brings 150 back.
    counter->ShowLastValue();
    EXPECT_EQ(TextOf("coins/valueText"), "150");

    // Without animations there is nobody to move the number.
    CollectingManager::Ins().AllowCollect = false;
    Coins().AddValue(5);
    // The wallet went from 120 to 125, and the gain shows at once although CollectHandlerListening
    // is still true.
    EXPECT_EQ(TextOf("coins/valueText"), "125");

    // Hidden, it no longer listens.
    counter->setVisible(false);
    Frames();
    Coins().AddValue(5);
    // The wallet is at 130 by now; the text keeps the value it had when the counter was hidden.
    EXPECT_EQ(counter->property("valueText").toString(), "125");
}

TEST_F(PriceViewsTest, AGrowingCurrencyCountsDownUntilItIsFull) {
    auto* lives = Make<UICurrency>(R"(UICurrencyLayout { objectName: "lives"; currencyId: 1006 })");
    EXPECT_EQ(TextOf("lives/valueText"), "2");
    EXPECT_TRUE(IsShown("lives/growCountdown"));

    // 2 + 3 reaches growMaxValue 5 exactly, which is already enough to stop the growth and hide
    // the countdown.
    UserCurrency::Get(1006)->AddValue(3);
    Frames();
    EXPECT_FALSE(lives->property("growing").toBool());
    EXPECT_FALSE(IsShown("lives/growCountdown"));
}

} // namespace
} // namespace zemko::test
