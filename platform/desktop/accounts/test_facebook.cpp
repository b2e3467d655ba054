/*
 * Plays a Facebook login and a small graph on the test accounts. The login stores a token, and Get
 * uses its user id to tell the user's own entry from the friends. Without a token, or for an
 * unknown query, Get returns a result with an error instead of throwing.
 */
#include "platform/desktop/accounts/test_facebook.h"

#include "platform/desktop/accounts/test_account_sheet.h"
#include "platform/desktop/analytics/analytics_journal.h"

namespace zemko {

Task<> TestFacebook::Init() {
    co_await NextFrame();
    initialized = true;
}

void TestFacebook::ActivateApp() {
    AnalyticsJournal::Ins().Append("facebook", "activate_app");
}

Task<std::optional<FacebookResult>>
TestFacebook::LogInWithReadPermissions(QStringList permissions) {
    const auto account = co_await TestAccountSheet::Ask("Facebook");
    // Cancelling returns before the token is touched, so a user who was logged in stays so.
    if (!account)
        co_return FacebookResult{.cancelled = true};
    token = {account->id, permissions, account->Token()};
    co_return FacebookResult{.rawResult = Json::Print(QJsonObject{{"user_id", account->id}})};
}

Task<std::optional<FacebookResult>> TestFacebook::Get(QString query) {
    co_await NextFrame();
    if (!token)
        co_return FacebookResult{.error = "Nobody is logged in"};

    QJsonObject me;
    QJsonArray friends;
    for (const TestAccount& account : TestAccount::All()) {
        const QJsonObject user{{"id", account.id}, {"name", account.name}};
        if (account.id == token->userId)
            me = user;
        else
            friends.append(user);
    }
    // The entry holds id and name whatever fields the query lists after the question mark. The
    // friends query below has to match exactly.
    if (query.startsWith("/me?"))
        co_return FacebookResult{.rawResult = Json::Print(me)};
    if (query == "me/friends")
        co_return FacebookResult{.rawResult = Json::Print(QJsonObject{{"data", friends}})};
    co_return FacebookResult{.error = "The test graph has nothing at " + query};
}

} // namespace zemko
