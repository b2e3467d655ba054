// The operations of GameService that go to other hosts than the backend, and so carry no token.

#include "app/backend/client/game_service.h"
#include "app/backend/client/prompt_search_answers.h"
#include "app/backend/config/backend_settings.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/net/addresses.h"

namespace vela {
namespace {

// Whoever waits for one of these shows a spinner, which must end some time.
constexpr double kTimeoutSeconds = 100;

Task<QImage> Download(QString url, QString downloadErrorPrefix, QString decodeError) {
    const HttpResponse response = co_await Fetch({.url = url, .timeout = kTimeoutSeconds});
    if (!response.Succeeded()) {
        // A server that sends too much is a fault of its own, not the network's.
        (response.tooLarge ? Log::Error : Log::Warning)(downloadErrorPrefix + response.error);
        co_return {};
    }
    const QImage image = co_await Texture2DExt::Decode(response.body);
    if (image.isNull())
        Log::Warning(decodeError);
    co_return image;
}

SearchImagePromptResult ToResult(const LexicaResponse& found, int maxImage,
                                 const QString& imageUrl) {
    std::vector<SearchImagePrompt> entries;
    for (const LexicaImageData& image : found.images) {
        if (maxImage >= 1 && std::ssize(entries) == maxImage)
            break;
        const auto prompt = std::ranges::find(found.prompts, image.promptid, &LexicaPromptData::id);
        if (prompt == found.prompts.end())
            throw Error("The picture " + image.id + " has no prompt");
        entries.push_back({imageUrl + QUrl::toPercentEncoding(image.id), prompt->prompt});
    }
    return {.data = std::move(entries)};
}

} // namespace

Task<QImage> GameService::GetTexture2Async(QString url) {
    return Download(std::move(url), {}, "The downloaded picture cannot be decoded");
}

Task<QImage> GameService::GetWebpImageAsync(QString webpUrl) {
    return Download(std::move(webpUrl),
                    "Error downloading webp image: ", "Webp Load Error : DecodingError");
}

GameService::Answer<SearchImagePromptResult> GameService::SearchImagePrompt2(QString searchContent,
                                                                             int maxImage) {
    const BackendSettings& settings = BackendSettings::Ins();
    HttpRequest request = HttpRequest::PostJson(
        Addresses::Resolve(settings.promptSearchUrl) + "/api/infinite-prompts", {});
    // Written as text, since a QJsonObject would sort the members.
    request.body =
        R"({"text":)" + Json::Print(searchContent) +
        R"(,"searchMode":"images","source":"search","cursor":"0","model":"lexica-aperture-v3"})";
    request.timeout = kTimeoutSeconds;
    try {
        const HttpResponse response = co_await Fetch(request);
        if (!response.Succeeded()) {
            const QString failure =
                QString("Error: ") +
                (response.result == HttpResponse::Result::ProtocolError ? "ProtocolError"
                                                                        : "ConnectionError") +
                " - " + response.error;
            (response.tooLarge ? Log::Error : Log::Warning)(failure);
            co_return Reply<SearchImagePromptResult>(
                std::nullopt, response.tooLarge ? ResponseCode::ANSWER_TOO_LARGE
                                                : ResponseCode::CONNECTION_ERROR);
        }
        co_return co_await RunInBackground(
            [body = response.body, maxImage,
             imageUrl = Addresses::Resolve(settings.promptImageUrl)] {
                return ToResult(Json::Deserialize<LexicaResponse>(body), maxImage, imageUrl);
            });
    } catch (const Error& error) {
        Log::Warning("Error: " + error.Message());
        co_return std::nullopt;
    }
}

} // namespace vela
