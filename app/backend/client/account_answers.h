/*
 * Holds the plain records for account, credit and game answers, with no logic beyond getters. Each
 * BOOST_DESCRIBE line lists a type's members for compile-time reflection under the names they have
 * here, so code that walks the members misses one that is not listed, and renaming a field renames
 * it there too. LoginResult and RefreshTokenResult carry their own code; the other answers are
 * wrapped by the Result aliases at the end.
 */
#pragma once

// What the backend answers about the user, their credit and the games.

#include "app/backend/client/response_code.h"

#include <QDateTime>

#include <vector>

namespace vela {

// The values count from 0, Weekly, to 3, BasicWeek. Inserting a plan in the middle shifts the
// later numbers, which matters wherever a plan is held as a number.
enum class SubscriptionPlan { Weekly, Monthly, Yearly, BasicWeek };
BOOST_DESCRIBE_ENUM(SubscriptionPlan, Weekly, Monthly, Yearly, BasicWeek)

namespace game_service {

/// The user's record on the backend.
struct UserData {
    // The getters for text return references into this record; copy what must outlive it.
    const QString& UserId() const { return userID; }
    int TokenCredits() const { return tokenCredits; }
    bool IsSubscription() const { return isSubscription; }
    // A plain number, unlike the getter of the same name in UserInfoInternal, which returns the
    // enum.
    int SubscriptionPlan() const { return subscriptionPlan; }
    int CountAds() const { return countAds; }
    const QString& CountryCode() const { return countryCode; }
    const QString& SessionId() const { return sessionId; }
    const QString& Name() const { return name; }
    const QString& Avatar() const { return avatar; }
    int LocationId() const { return locationId; }
    const QString& WalletAddress() const { return walletAddress; }
    const QString& ReferralCode() const { return referralCode; }

    QString userID;
    int tokenCredits = 0;
    bool isSubscription = false;
    int subscriptionPlan = 0;
    /// Rewarded ads watched so far.
    int countAds = 0;
    QString countryCode;
    QString sessionId;
    QString name;
    QString avatar;
    int locationId = 0;
    QString walletAddress;
    QString referralCode;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (userID, tokenCredits, isSubscription, subscriptionPlan, countAds,
                       countryCode, sessionId, name, avatar, locationId, walletAddress,
                       referralCode))

} // namespace game_service

struct LoginResult {
    // A default-built record already reads as SUCCESS, so the code alone does not show that an
    // answer was filled in.
    ResponseCode code = ResponseCode::SUCCESS;
    QString err;
    // Empty until a user record is set, so test it before reading through it.
    std::optional<game_service::UserData> user;
    /// Milliseconds.
    qint64 tokenDuration = 0;
    bool challengeEnabled = false;
    bool haveNewVersion = false;
};
BOOST_DESCRIBE_STRUCT(LoginResult, (),
                      (code, err, user, tokenDuration, challengeEnabled, haveNewVersion))

struct RefreshTokenResult {
    ResponseCode code = ResponseCode::SUCCESS;
    // 64 bits wide, since a long duration in milliseconds, the unit in LoginResult, does not fit
    // an int: 30 days are 2,592,000,000.
    qint64 tokenDuration = 0;
};
BOOST_DESCRIBE_STRUCT(RefreshTokenResult, (), (code, tokenDuration))

struct UserInfoInternal {
    const QString& UserID() const { return userID; }
    bool IsSubscription() const { return isSubscription; }
    // The enum is written with its namespace because this getter takes the same name inside the
    // struct.
    vela::SubscriptionPlan SubscriptionPlan() const { return subscriptionPlan; }
    const QDateTime& LastWatchAdsTime() const { return lastWatchAdsTime; }
    int TokenCredits() const { return tokenCredits; }

    QString userID;
    bool isSubscription = false;
    // Starts as the enum's zero value, Weekly. Read isSubscription first, as Weekly may just mean
    // that no plan was set.
    vela::SubscriptionPlan subscriptionPlan{};
    // Invalid until set; check isValid() before computing with it.
    QDateTime lastWatchAdsTime;
    int tokenCredits = 0;
};
BOOST_DESCRIBE_STRUCT(UserInfoInternal, (),
                      (userID, isSubscription, subscriptionPlan, lastWatchAdsTime, tokenCredits))

struct CountryData {
    QString country;
    QString region;
    QString timezone;
    QString city;
};
BOOST_DESCRIBE_STRUCT(CountryData, (), (country, region, timezone, city))

/// A mini game as the backend lists it.
struct GameData {
    std::vector<int> creditReward;
    QString _id;
    QString gameId;
    int creditPrice = 0;
    int selectCount = 0;
    QString __v;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (creditReward, _id, gameId, creditPrice, selectCount, __v))

struct QuizData {
    QString question;
    // With answer 2 the right option is options[1]. The default answer, 0, points at no option, so
    // check the range before subtracting 1.
    QStringList options;
    /// The position of the right option, counted from 1.
    int answer = 0;
};
BOOST_DESCRIBE_STRUCT(QuizData, (), (question, options, answer))

using TokenCreditResult = Result<int>;
using TokenCreditPriceResult = Result<std::vector<int>>;
using UserInfoInternalResult = Result<UserInfoInternal>;
using CountryResult = Result<CountryData>;
using GameDataResult = Result<std::vector<GameData>>;
using QuizDataResult = Result<std::vector<QuizData>>;

} // namespace vela
