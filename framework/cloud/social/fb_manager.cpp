/*
 * Starts the Facebook SDK, logs the user in and reads profiles, pictures and friends from the
 * graph. Graph reads pass through Query(), which awaits the SDK, has the result checked and
 * logged, and parses the JSON. Callers turn a missing answer into their own empty value. A login
 * also refreshes the stored profile.
 */
#include "framework/cloud/social/fb_manager.h"

#include "framework/core/util/string_ext.h"
#include "framework/core/util/texture_2d_ext.h"

#include <QJsonDocument>

namespace zemko {
namespace {

// The first fault found is the one logged. A cancelled login without a body is therefore logged as
// "Cancelled", not as an empty response.
bool ValidateResult(const std::optional<FacebookResult>& result, const QString& scope) {
    const QString fault = !result                       ? "Null Response\n"
                          : !result->error.isEmpty()    ? result->error
                          : result->cancelled           ? "Cancelled"
                          : result->rawResult.isEmpty() ? "empty response"
                                                        : QString();
    if (!fault.isEmpty())
        Log::Error(scope + ": " + fault);
    return fault.isEmpty();
}

/// The graph's answer; none when the request failed.
Task<std::optional<QJsonValue>> Query(QString query, QString scope) {
    const auto result = co_await FacebookSdk::Ins().Get(query);
    if (!ValidateResult(result, scope))
        co_return std::nullopt;
    // Text that is not a JSON object becomes an empty object, not none, so callers must expect
    // missing fields.
    co_return QJsonValue(QJsonDocument::fromJson(result->rawResult).object());
}

QString DeserializePictureURL(const QJsonValue& user) {
    // A missing level gives an undefined value, which the next lookup accepts, so the result is
    // then an empty string.
    return user["picture"]["data"]["url"].toString("");
}

FBProfile ReadProfile(const QJsonValue& user) {
    // Going through a variant also reads an id sent as a number, for which QJsonValue::toString()
    // would give a null string.
    return {.Id = user["id"].toVariant().toString(),
            .Name = user["name"].toVariant().toString(),
            .ImgUrl = DeserializePictureURL(user)};
}

} // namespace

Task<> FBManager::Init() {
    FacebookSdk& sdk = FacebookSdk::Ins();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        co_return;
    }
    co_await sdk.Init();
    // The end of the await does not mean success, so the state is asked again.
    if (!sdk.IsInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        co_return;
    }
    sdk.ActivateApp();
    // Raised only when this call started the SDK, not on the early path for one that is already
    // running.
    initialized();
}

bool FBManager::HavePublishActions() {
    const auto token = CurrentAccessToken();
    return IsLoggedIn() && token && token->permissions.contains("publish_actions");
}

Task<bool> FBManager::Login() {
    const QStringList permissions{"public_profile", "email", "user_friends", "gaming_user_picture"};
    const auto result = co_await FacebookSdk::Ins().LogInWithReadPermissions(permissions);
    // Read after the await, since the login is what provides the token.
    const auto token = CurrentAccessToken();
    if (!ValidateResult(result, "Login") || !token)
        co_return false;
    Log::Info(token->userId);
    Log::Info(token->permissions.join('|'));
    // The profile is a by-product: when it cannot be read, the login still counts as successful.
    co_await GetMyInfoAsync();
    co_return true;
}

Task<std::optional<FBProfile>> FBManager::GetMyInfoAsync() {
    const auto me =
        co_await Query("/me?fields=id,name,picture.width(128).height(128)", "GetMyInfoAsync");
    if (!me)
        co_return std::nullopt;
    // A failed query has returned above, so the earlier profile is kept.
    co_return MyProfile = ReadProfile(*me);
}

Task<QImage> FBManager::LoadUserPictureAsync(QString userID, int width, int height) {
    // With redirect=false the graph answers with JSON that holds the picture's address, which
    // Query() can parse, instead of sending the picture itself.
    const QString query = StringExt::Format("{0}/picture?g&width={1}&height={2}&redirect=false",
                                            userID, width, height);
    const auto answer = co_await Query(query, "LoadUserPictureAsync");
    if (!answer)
        co_return QImage();
    const QString address = (*answer)["data"]["url"].toString();
    if (address.isEmpty()) {
        Log::Error("LoadUserPictureAsync: the answer names no picture");
        co_return QImage();
    }
    co_return co_await Texture2DExt::CreateFromURL(address);
}

Task<std::vector<FBProfile>> FBManager::GetFriendList() {
    std::vector<FBProfile> friends;
    // A failed query skips the loop and leaves the list empty.
    if (const auto answer = co_await Query("me/friends", "GetFriendList")) {
        for (const QJsonValue user : (*answer)["data"].toArray())
            friends.push_back(ReadProfile(user));
    }
    co_return friends;
}

} // namespace zemko
