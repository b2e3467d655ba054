#pragma once

#include "app/backend/client/account_answers.h"
#include "app/backend/client/chat_answers.h"
#include "app/backend/client/game_service_api.h"
#include "app/backend/client/image_answers.h"

#include <QImage>

namespace vela {

/// The client of the AI backend, one operation per action.
///
/// An answer comes back as it arrived, whatever its code. After a backend error, which is logged,
/// an operation that returns a Reply gives none with the error's code, and any other a record with
/// that code.
/// The task throws only for an answer that is not JSON.
class GameService {
public:
    using GameServiceAPI = vela::GameServiceAPI;

    template <class T>
    using Answer = Task<Reply<T>>;
    /// Unsent. Its body is the text of the answer so far.
    using Stream = std::unique_ptr<WebRequest>;

    // The connection

    static QString& GameServiceURL();
    static QString& AuthToken();
    static void GameVersion(int version);
    static void Platform(const QString& platform);

    /// Raised by an error answer with the matching code, before its call fails.
    static Event<>& OnServerUnderMaintenance();
    static Event<>& OnRequireClientUpdate();
    static Event<>& OnLoginOtherDevice();
    /// Also raised when another device logs in.
    static Event<>& OnInvalidSession();
    /// The handler refreshes the token, and resolves its argument with whether that worked.
    static Event<Deferred<bool>>& OnTokenExpired();

    /// True when the token may be used. Unless forced, only an expired one is refreshed.
    static Task<bool> ValidateToken(bool force);

    // The session

    /// On success it fills the profile and the credit, and starts the ping and the session watch.
    /// A login that OnLogout() overtakes is dropped.
    static Task<LoginResult> Login(QString token);
    static Task<RefreshTokenResult> RefreshToken(QString token);
    static Task<> Ping();
    static void ListenSessionIdChanged();
    static void StopListenSessionIdChanged();
    /// Stops the ping and the watch, and forgets the token and the session.
    static void OnLogout();

    static const QString& SessionId();
    /// The user of the last successful login.
    static const std::optional<game_service::UserData>& UserData();
    /// Stands for this installation.
    static QString GetUID();

    // Account and credit

    static Answer<TokenCreditResult> GetUserCredit();
    static Answer<TokenCreditPriceResult> GetCreditPrice();
    static Answer<UserInfoInternalResult> GetUserInfoInternal();
    static Task<ResponeResult> RevokeToken(const QString& authorizationCode);
    static Task<ResponeResult> TriggerWatchAds();
    static Task<ResponeResult> WatchAdsDone();
    /// Empty when it is not known.
    static Task<QString> GetCountryCode();

    // Chat, role bots, companions and speech

    static Stream Chat(const QString& chat, bool addNewChat);
    static Stream ChatWithBot(const QString& chat, const QString& personality);
    static Stream ChatWithLover(const QString& chat, const QString& botID);
    static Stream SelectBot(int bot);
    static Answer<SelectPersonalityBotResult> SelectPersonalityBot(const QString& personality);
    static Answer<PersonalityBotListResult> GetBotList();
    static Answer<LoverConfigResult> GetLoverConfig();
    static Answer<AiLoverResult> GetUserLoverList();
    static Answer<AiLoverNewResult> CreateLover(const QString& userName, const QString& botName,
                                                const QString& role, const QString& personality,
                                                const QString& hobby, int gender, int avatarId);
    static Answer<ResponeResult> DeleteLover(const QString& botId);
    static Answer<game_service::TextToSpeechData>
    GetSpeechData(const QString& text, const QString& languageCode, const QString& voiceName);
    static Answer<UserChatLogResult> GetUserChatLog();

    // Pictures

    /// `status` is 0 for the basic service and 1 for the pro one; code 0 means that it is up.
    static Answer<ResponeResult> GetServicesStatus(int status);
    static Task<ImageProResult> Text2ImageV3(const QString& text, const QString& categoryId,
                                             const QString& styleCategoryId);
    static Task<ImageProResult> Image2ImageV3(const QString& text, const QString& categoryId,
                                              const QString& styleCategoryId,
                                              const QString& base64Img, float strength);
    static Answer<ImageProV3Result> GetImageResultV3(const QString& key, const QString& taskId);
    static Task<ImageBasicResult> Text2Image(const QString& text, const QString& idStyle);
    static Task<ImageBasicResult> Img2Img(const QString& text, const QString& base64Img,
                                          const QString& style, float strength);
    static Task<StableAPIResult> Text2ImgeV2(const QString& text, const QString& model);
    static Task<StableAPIResult> Img2ImgV2(const QString& base64Img, const QString& text,
                                           const QString& style);
    static Answer<TextToImageCategory> GetTextToImageCategory();
    static Answer<TextToImageCategory> GetImageToImageCategory();
    /// Pages count from 1.
    static Answer<Txt2ImageHistoryResult> GetUserTxt2ImageLog(int page, int limit);
    static Answer<Img2ImageHistoryResult> GetUserImg2ImageLog(int page, int limit);
    static Task<SearchImagePromptResult> SearchImagePrompt(const QString& text);

    /// Asks the outside prompt-search service; a `maxImage` below 1 means all. Never throws.
    static Answer<SearchImagePromptResult> SearchImagePrompt2(QString searchContent, int maxImage);

    /// Download from http(s) only and decode off the main thread; a null image after any failure.
    static Task<QImage> GetTexture2Async(QString url);
    static Task<QImage> GetWebpImageAsync(QString webpUrl);

    // For clients of further actions

    /// The pairs under the backend's form key.
    static FormFields EncryptedForm(const PairList& pairs);
    /// The same, led by the user's id.
    static FormFields BuildFormWithEncrypt(PairList pairs);
    /// Seconds since 1970, for the field "requestTime".
    static qint64 RequestTime();

private:
    static void OnSessionChanged(const QJsonValue& value);
};

} // namespace vela
