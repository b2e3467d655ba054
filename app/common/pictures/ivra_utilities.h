#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"

#include <QImage>

#include <array>

namespace vela {

/// The shapes in which a picture is sent for image-to-image generation.
enum class RatioImage : qint32 { R7x4, R3x2, R5x4, R1x1, R4x5, R2x3, R4x7 };

/// The table of upload sizes, and small tests on texts and pictures that several screens share.
class IvraUtilities : public SingletonMono<IvraUtilities> {
public:
    /// Width, height, ratio width, ratio height.
    using RatioEntry = std::array<int, 4>;

    /// In the order of RatioImage.
    static constexpr std::array<RatioEntry, 7> kRatioTable{{{896, 512, 7, 4},
                                                            {768, 512, 3, 2},
                                                            {640, 512, 5, 4},
                                                            {512, 512, 1, 1},
                                                            {512, 640, 4, 5},
                                                            {512, 768, 2, 3},
                                                            {512, 896, 4, 7}}};

    IvraUtilities() : RatioData(kRatioTable.begin(), kRatioTable.end()) {}

    const RatioEntry& GetSizeByRatio(RatioImage ratio) const {
        return RatioData.at(static_cast<std::size_t>(ratio));
    }
    /// The entry whose shape is nearest; a tie goes to the wider one.
    RatioImage GetRatioNearSize(int width, int height) const { return NearestRatio(width, height); }
    /// The same without the instance, for worker threads.
    static RatioImage NearestRatio(int width, int height);
    const RatioEntry& GetRatioSizeNearSize(int width, int height) const {
        return GetSizeByRatio(GetRatioNearSize(width, height));
    }

    /// An http(s) address, as against a local path or an encoded picture.
    static bool IsHttpLink(const QString& text);
    /// The bytes of Base64 text, with or without a leading "data:image/png;base64,". Strict: none
    /// for any character outside the alphabet.
    static std::optional<QByteArray> DecodeBase64(const QString& text);
    /// Base64 of PNG bytes, with or without the "data:image/png;base64," prefix.
    static bool IsBase64PNG(const QString& text);
    /// A copy that owns its pixels, in a form that can be read and changed.
    static QImage CloneTexture2D(const QImage& texture);

    std::vector<RatioEntry> RatioData;
};

/// Puts texts on the clipboard.
namespace IvraCopy {
/// Also tells the user that it is done.
void CopyText(const QString& text);
} // namespace IvraCopy

} // namespace vela
