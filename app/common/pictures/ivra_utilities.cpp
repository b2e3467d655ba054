/*
 * Picks the upload shape nearest to a picture's size, tells web links and encoded PNGs from other
 * texts, and copies pictures and texts. The PNG test goes through the strict Base64 decoder, so it
 * sees only bytes that decoded in full.
 */
#include "app/common/pictures/ivra_utilities.h"

#include "app/common/dialogs/mini_notification_popup.h"

#include <QClipboard>
#include <QGuiApplication>

#include <limits>

namespace vela {

RatioImage IvraUtilities::NearestRatio(int width, int height) {
    if (width == height)
        return RatioImage::R1x1;
    // A zero height beside a positive width gives infinity here; no difference then falls below
    // `best`, and the answer stays 1:1.
    const float target = static_cast<float>(width) / static_cast<float>(height);
    float best = std::numeric_limits<float>::max();
    auto answer = RatioImage::R1x1;
    for (std::size_t index = 0; index < kRatioTable.size(); ++index) {
        const RatioEntry& entry = kRatioTable[index];
        const float difference =
            std::abs(target - static_cast<float>(entry[0]) / static_cast<float>(entry[1]));
        // For 1000 by 700 the target is about 1.43: 3:2 is 0.07 away and 5:4 is 0.18, so R3x2
        // wins.
        if (difference < best) {
            best = difference;
            // The row number becomes the enum value, so the table and the enum must change
            // together.
            answer = static_cast<RatioImage>(index);
        }
    }
    return answer;
}

bool IvraUtilities::IsHttpLink(const QString& text) {
    // A lower-case scheme is enough by itself; the pattern decides only for other spellings, such
    // as upper case.
    if (text.startsWith("http:") || text.startsWith("https:"))
        return true;
    static const QRegularExpression link(
        R"(^(http|https)://[\w-]+(\.[\w-]+)+([\w.,@?^=%&:/~+#-]*[\w@?^=%&/~+#-])?$)",
        QRegularExpression::CaseInsensitiveOption);
    return link.match(text).hasMatch();
}

std::optional<QByteArray> IvraUtilities::DecodeBase64(const QString& text) {
    constexpr QLatin1StringView prefix("data:image/png;base64,");
    QStringView data(text);
    if (data.startsWith(prefix))
        data = data.mid(prefix.size());
    // toLatin1() turns what is outside Latin-1 into '?', which the decoder refuses.
    auto decoded = QByteArray::fromBase64Encoding(data.trimmed().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

bool IvraUtilities::IsBase64PNG(const QString& text) {
    // A text that begins with the prefix loses it wherever it stands.
    constexpr QLatin1StringView prefix("data:image/png;base64,");
    const auto bytes = DecodeBase64(text.startsWith(prefix) ? QString(text).remove(prefix) : text);
    // Only the eight-byte signature is compared; the picture itself is not decoded.
    return bytes && bytes->startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
}

QImage IvraUtilities::CloneTexture2D(const QImage& texture) {
    return texture.convertToFormat(QImage::Format_RGBA8888);
}

void IvraCopy::CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    MiniNotificationPopup::Show(qtTrId("TXT_COPIED"));
}

} // namespace vela
