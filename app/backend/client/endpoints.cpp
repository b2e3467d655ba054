// The backend's actions, each with its fields in the order they are sent.

#include "app/backend/client/game_service.h"

namespace vela {
namespace {

using StringExt::Format;

// For reads without a form. T is the whole answer record, code included; after a backend error the
// Reply holds no record, only the error's code.
template <class T>
Task<Reply<T>> Get(const QString& action) {
    return GameServiceAPI::OrNone(GameServiceAPI::Get<T>(action));
}

// The form is built during this call, not when the task is awaited, so the fields hold the values
// of the moment of the call.
template <class T>
Task<Reply<T>> PostOrNone(const QString& action, const PairList& fields) {
    return GameServiceAPI::OrNone(
        GameServiceAPI::Post<T>(action, GameService::EncryptedForm(fields)));
}

// Differs from PostOrNone() only in how a backend error comes back: as a T with the error's code.
// The caller always has a record, but must check its code before using the rest.
template <class T>
Task<T> PostOrCode(const QString& action, const PairList& fields) {
    return GameServiceAPI::OrCode(
        GameServiceAPI::Post<T>(action, GameService::EncryptedForm(fields)));
}

// Only prepares the request. The caller owns it and has to send it, and reads the answer from its
// body as it grows.
GameService::Stream Streamed(const QString& action, const PairList& fields) {
    return GameServiceAPI::StreamPost(action, GameService::EncryptedForm(fields));
}

// For text placed in an action's address. "a&b=c" becomes "a%26b%3Dc"; left as it is, the "&"
// would look like the start of another parameter.
QString Escaped(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

} // namespace

GameService::Answer<TokenCreditResult> GameService::GetUserCredit() {
    return Get<TokenCreditResult>("getUserCredit");
}

GameService::Answer<TokenCreditPriceResult> GameService::GetCreditPrice() {
    return Get<TokenCreditPriceResult>("getCreditPrice");
}

GameService::Answer<UserInfoInternalResult> GameService::GetUserInfoInternal() {
    return Get<UserInfoInternalResult>("getUserInfo");
}

Task<ResponeResult> GameService::RevokeToken(const QString& authorizationCode) {
    // A field list alternates names and values, so each name must be followed directly by its
    // value.
    return PostOrCode<ResponeResult>("revokeToken", {"authorizationCode", authorizationCode});
}

Task<ResponeResult> GameService::TriggerWatchAds() {
    return PostOrCode<ResponeResult>("triggerWatchAds", {"requestTime", RequestTime()});
}

Task<ResponeResult> GameService::WatchAdsDone() {
    return PostOrCode<ResponeResult>("watchAdsDone", {"requestTime", RequestTime()});
}

Task<QString> GameService::GetCountryCode() {
    // Without a service address there is nothing to ask, so the result is empty and no request is
    // made.
    if (GameServiceURL().isEmpty())
        co_return {};
    const auto answer = co_await Get<CountryResult>("getCountryCode");
    // The data is read only from an answer that exists and succeeded; otherwise the country is
    // empty. The condition groups as (answer && Succeeded()) ? country : empty.
    co_return answer && answer->Succeeded() ? answer->data->country : QString();
}

GameService::Stream GameService::Chat(const QString& chat, bool addNewChat) {
    // The flag is sent inverted: a new chat, addNewChat true, sends hasBotRole false.
    return Streamed("chatWithAI",
                    {"chat", chat, "hasBotRole", !addNewChat, "requestTime", RequestTime()});
}

GameService::Stream GameService::ChatWithBot(const QString& chat, const QString& personality) {
    return Streamed("chatWithBot",
                    {"chat", chat, "personality", personality, "requestTime", RequestTime()});
}

GameService::Stream GameService::ChatWithLover(const QString& chat, const QString& botID) {
    // Unlike the other two chat calls, this one sends no requestTime.
    return Streamed("chatWithLover", {"botId", botID, "chat", chat});
}

// Shares the action "selectBot" with SelectPersonalityBot(). This one names the bot by number and
// streams the answer as text; the other names it by its personality and parses a record.
GameService::Stream GameService::SelectBot(int bot) {
    return Streamed("selectBot", {"botIndex", bot, "requestTime", RequestTime()});
}

GameService::Answer<SelectPersonalityBotResult>
GameService::SelectPersonalityBot(const QString& personality) {
    return PostOrNone<SelectPersonalityBotResult>("selectBot", {"personality", personality});
}

GameService::Answer<PersonalityBotListResult> GameService::GetBotList() {
    return Get<PersonalityBotListResult>("getBotList");
}

GameService::Answer<LoverConfigResult> GameService::GetLoverConfig() {
    return Get<LoverConfigResult>("getLoverConfig");
}

GameService::Answer<AiLoverResult> GameService::GetUserLoverList() {
    return Get<AiLoverResult>("getUserLoverList");
}

GameService::Answer<AiLoverNewResult>
GameService::CreateLover(const QString& userName, const QString& botName, const QString& role,
                         const QString& personality, const QString& hobby, int gender,
                         int avatarId) {
    // The first five arguments are all text, so the compiler does not notice two that are swapped;
    // check them against the names here. avatarId goes out as "avatar".
    return PostOrNone<AiLoverNewResult>(
        "createLover", {"userName", userName, "botName", botName, "role", role, "personality",
                        personality, "hobby", hobby, "gender", gender, "avatar", avatarId});
}

GameService::Answer<ResponeResult> GameService::DeleteLover(const QString& botId) {
    return PostOrNone<ResponeResult>("deleteLover", {"botId", botId});
}

GameService::Answer<game_service::TextToSpeechData>
GameService::GetSpeechData(const QString& text, const QString& languageCode,
                           const QString& voiceName) {
    return PostOrNone<game_service::TextToSpeechData>(
        "textToVoice", {"text", text, "languageCode", languageCode, "voiceName", voiceName});
}

GameService::Answer<UserChatLogResult> GameService::GetUserChatLog() {
    return Get<UserChatLogResult>("getUserChatLog");
}

GameService::Answer<ResponeResult> GameService::GetServicesStatus(int status) {
    // The number is part of the address: status 1 asks for "getServicesStatus/1".
    return Get<ResponeResult>(Format("getServicesStatus/{0}", status));
}

// Starts a job and does not bring the pictures. The answer's data holds the key and task id with
// which GetImageResultV3() asks for them.
Task<ImageProResult> GameService::Text2ImageV3(const QString& text, const QString& categoryId,
                                               const QString& styleCategoryId) {
    return PostOrCode<ImageProResult>(
        "txt2img_v3", {"text", text, "categoryId", categoryId, "styleCategoryId", styleCategoryId});
}

// The counterpart that starts from a picture, with the same kind of answer as Text2ImageV3(). The
// strength is sent as "imageStrength".
Task<ImageProResult> GameService::Image2ImageV3(const QString& text, const QString& categoryId,
                                                const QString& styleCategoryId,
                                                const QString& base64Img, float strength) {
    return PostOrCode<ImageProResult>(
        "img2img_v3", {"text", text, "categoryId", categoryId, "styleCategoryId", styleCategoryId,
                       "base64Img", base64Img, "imageStrength", strength});
}

GameService::Answer<ImageProV3Result> GameService::GetImageResultV3(const QString& key,
                                                                    const QString& taskId) {
    // The parameters follow a slash, not a question mark. Key "a/b" and task "7" give
    // "getImageResultV3/key=a%2Fb&taskId=7"; unescaped, the slash in the key would split the path.
    return Get<ImageProV3Result>(
        Format("getImageResultV3/key={0}&taskId={1}", Escaped(key), Escaped(taskId)));
}

Task<ImageBasicResult> GameService::Text2Image(const QString& text, const QString& idStyle) {
    return PostOrCode<ImageBasicResult>("txt2img", {"text", text, "style", idStyle});
}

Task<ImageBasicResult> GameService::Img2Img(const QString& text, const QString& base64Img,
                                            const QString& style, float strength) {
    // Built in steps because the style is optional: an empty one leaves the field out altogether
    // instead of sending it blank. The strength is added last in both cases, which keeps the order
    // of the fields.
    PairList fields{"text", text, "base64Img", base64Img};
    if (!style.isEmpty())
        fields.insert(fields.end(), {"style", style});
    fields.insert(fields.end(), {"imageStrength", strength});
    return PostOrCode<ImageBasicResult>("img2img", fields);
}

Task<StableAPIResult> GameService::Text2ImgeV2(const QString& text, const QString& model) {
    return PostOrCode<StableAPIResult>(
        "txt2img_v2", {"text", text, "model", model, "requestTime", RequestTime()});
}

// Takes the picture before the text, the reverse of Img2Img(). Both are strings, so a mix-up
// compiles. The form itself still starts with the text.
Task<StableAPIResult> GameService::Img2ImgV2(const QString& base64Img, const QString& text,
                                             const QString& style) {
    return PostOrCode<StableAPIResult>("img2img_v2", {"text", text, "base64Img", base64Img, "style",
                                                      style, "requestTime", RequestTime()});
}

GameService::Answer<TextToImageCategory> GameService::GetTextToImageCategory() {
    return Get<TextToImageCategory>("getTextToImageCategory");
}

// Uses the same record type as GetTextToImageCategory(); only the action differs.
GameService::Answer<TextToImageCategory> GameService::GetImageToImageCategory() {
    return Get<TextToImageCategory>("getImageToImageCategory");
}

GameService::Answer<Txt2ImageHistoryResult> GameService::GetUserTxt2ImageLog(int page, int limit) {
    // Page 1 with a limit of 20 asks for "getUserTxt2ImageLog/page=1&limit=20". The values are
    // whole numbers and need no escaping.
    return Get<Txt2ImageHistoryResult>(
        Format("getUserTxt2ImageLog/page={0}&limit={1}", page, limit));
}

GameService::Answer<Img2ImageHistoryResult> GameService::GetUserImg2ImageLog(int page, int limit) {
    return Get<Img2ImageHistoryResult>(
        Format("getUserImg2ImageLog/page={0}&limit={1}", page, limit));
}

Task<SearchImagePromptResult> GameService::SearchImagePrompt(const QString& text) {
    // The backend's name for the field is "searchText". A failed search returns a record with the
    // error's code, not an empty Reply.
    return PostOrCode<SearchImagePromptResult>("searchImagePrompt", {"searchText", text});
}

} // namespace vela
