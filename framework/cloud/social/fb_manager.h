#pragma once

#include "framework/core/singleton.h"
#include "platform/ports/accounts/facebook_sdk.h"

#include <QImage>

namespace zemko {

struct FBProfile {
    /// These two are null when the graph gave none.
    QString Id;
    QString Name;
    QString ImgUrl;
};

/// The one way to the Facebook SDK. No task fails: a failure is logged and gives false, none, a
/// null picture or an empty list.
class FBManager : public Trackable, public SingletonMono<FBManager> {
public:
    /// Starts the SDK or, when it is running, only reports the app as active.
    Task<> Init();
    static bool Initialized() { return FacebookSdk::Ins().IsInitialized(); }
    static Event<>& OnInitialized() { return Ins().initialized; }

    static bool IsLoggedIn() { return FacebookSdk::Ins().IsLoggedIn(); }
    static bool HavePublishActions();
    static std::optional<FacebookAccessToken> CurrentAccessToken() {
        return FacebookSdk::Ins().CurrentAccessToken();
    }

    /// Also reads `MyProfile`.
    Task<bool> Login();
    Task<std::optional<FBProfile>> GetMyInfoAsync();
    Task<QImage> LoadUserPictureAsync(QString userID, int width, int height);
    Task<std::vector<FBProfile>> GetFriendList();

    /// From the last GetMyInfoAsync() that worked.
    std::optional<FBProfile> MyProfile;

    /// Nothing raises these.
    Event<> OnLoginSuccessCallback;
    Event<> OnLoadProfileSuccessCallback;
    Event<> OnGetLeaderboardCallback;
    Event<> OnGetMyScoreCallback;

private:
    Event<> initialized;
};

} // namespace zemko
