/*
 * Resolves a picture given as a web address or as Base64 text. Bytes returns the encoded data and
 * throws on failure, for callers that must tell the two apart; Load returns a decoded image, where
 * null stands for failure.
 */
#include "app/image/share/picture_source.h"

#include "app/backend/client/game_service.h"
#include "app/common/pictures/ivra_utilities.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/error.h"
#include "platform/engine/net/web_request.h"

namespace vela::PictureSource {
namespace {

// A picture of a grid waits behind the others of its page, so its limit is generous.
constexpr double kTimeoutSeconds = 100;

} // namespace

Task<QByteArray> Bytes(QString source) {
    if (IvraUtilities::IsHttpLink(source)) {
        HttpRequest request = HttpRequest::Get(source);
        request.timeout = kTimeoutSeconds;
        const HttpResponse response = co_await Fetch(request);
        // An empty body counts as a failure even when the request itself succeeded.
        if (!response.Succeeded() || response.body.isEmpty())
            throw Error("The picture cannot be downloaded: " + response.error);
        co_return response.body;
    }
    // Other schemes are refused here, before the text is tried as Base64.
    if (source.contains("://"))
        throw Error("A picture is fetched from http(s) only");
    auto bytes = IvraUtilities::DecodeBase64(source);
    if (!bytes)
        throw Error("The picture is not Base64");
    co_return *bytes;
}

Task<QImage> Load(QString source) {
    // The decoder is chosen by ".webp" anywhere in the address, not by the content.
    if (IvraUtilities::IsHttpLink(source))
        co_return co_await (source.contains(".webp") ? GameService::GetWebpImageAsync(source)
                                                     : GameService::GetTexture2Async(source));
    const auto bytes = IvraUtilities::DecodeBase64(source);
    co_return bytes ? co_await Texture2DExt::Decode(*bytes) : QImage();
}

} // namespace vela::PictureSource
