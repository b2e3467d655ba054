/*
 * Checks the picture helpers: choosing the nearest supported shape for a size, decoding base64 and
 * telling links and encoded PNGs from other texts. The tests are tables of inputs and expected
 * answers, with the edge of each rule set beside an ordinary case.
 */
#include "app/common/pictures/ivra_utilities.h"
#include "tests/support/engine_test.h"

namespace vela {
namespace {

using namespace testing;

class IvraUtilitiesTest : public test::EngineTest {};

TEST_F(IvraUtilitiesTest, TheNearestShapeWinsAndTiesGoToTheWiderOne) {
    // Shapes are compared by width over height. 1024x768 is 1.333, which is 0.083 from 5:4 and
    // 0.167 from 3:2, so 5:4 wins; 1.4 is nearer to 3:2. Sizes beyond the range get the outermost
    // shape.
    const std::tuple<int, int, RatioImage> cases[] = {
        {1024, 768, RatioImage::R5x4},
        {960, 640, RatioImage::R3x2},
        {1024, 576, RatioImage::R7x4},
        {640, 960, RatioImage::R2x3},
        {1000, 999, RatioImage::R1x1},
        {1025, 1000, RatioImage::R1x1},
        {1300, 1000, RatioImage::R5x4},
        {1400, 1000, RatioImage::R3x2},
        {9000, 10, RatioImage::R7x4},
        {10, 9000, RatioImage::R4x7},
        // 1.625 is as near to 1.75 as to 1.5, in single precision.
        {1625, 1000, RatioImage::R7x4}};
    for (const auto& [width, height, ratio] : cases)
        EXPECT_EQ(IvraUtilities::Ins().GetRatioNearSize(width, height), ratio)
            << width << "x" << height;
    // 0.75 is nearer to 4:5 (0.05 away) than to 2:3 (0.083 away). The answer gives the size to use
    // first, then the shape.
    EXPECT_THAT(IvraUtilities::Ins().GetRatioSizeNearSize(3000, 4000), ElementsAre(512, 640, 4, 5));
    EXPECT_EQ(IvraUtilities::Ins().RatioData.size(), 7);
}

TEST_F(IvraUtilitiesTest, Base64IsDecodedStrictlyWithOrWithoutThePngPrefix) {
    const QByteArray bytes("\x89PNG\r\n\x1a\n-rest", 13);
    const QString text = QString::fromLatin1(bytes.toBase64());
    EXPECT_EQ(IvraUtilities::DecodeBase64(text), bytes);
    EXPECT_EQ(IvraUtilities::DecodeBase64("data:image/png;base64," + text), bytes);
    // Qt's default decoding skips characters that are not base64, so a good text with a "$" added
    // would pass if the decoder were not strict.
    for (const QString& bad : {QString("not base64!"), text + "$", QString(), QString("===")})
        EXPECT_FALSE(IvraUtilities::DecodeBase64(bad)) << bad.toStdString();
}

TEST_F(IvraUtilitiesTest, TellsLinksAndEncodedPicturesFromOtherTexts) {
    // A lower-case scheme is enough, whatever follows it. The upper-case one is accepted with a
    // dotted host but not with "localhost".
    const std::pair<QString, bool> links[] = {{"https:anything at all", true},
                                              {"http://host", true},
                                              {"HTTPS://cdn.example.org/a.png?x=1", true},
                                              {"HTTPS://localhost/a.png", false},
                                              {"ftp://example.org/a", false},
                                              {"example.org/a.png", false},
                                              {"/home/user/a.png", false},
                                              {"", false}};
    for (const auto& [text, isLink] : links)
        EXPECT_EQ(IvraUtilities::IsHttpLink(text), isLink) << text.toStdString();

    const QString signature = QByteArray("\x89PNG\r\n\x1a\n", 8).toBase64();
    // A text that starts with the prefix loses it wherever it occurs, which joins the two halves
    // of the signature in the third case. Without it at the start, the one in the middle stays and
    // spoils the text. All eight signature bytes are needed, so seven fail.
    const std::pair<QString, bool> encoded[] = {
        {signature, true},
        {"data:image/png;base64," + signature, true},
        {"data:image/png;base64,iVBORw0Kdata:image/png;base64,Ggo=", true},
        {"iVBORw0Kdata:image/png;base64,Ggo=", false},
        {QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11).toBase64(), false},
        {QByteArray("\x89PNG\r\n\x1a", 7).toBase64(), false},
        {"iVBORw0K*GgoA", false},
        {"iVBORw0KGgoAé", false},
        {"", false}};
    for (const auto& [text, isPng] : encoded)
        EXPECT_EQ(IvraUtilities::IsBase64PNG(text), isPng) << text.toStdString();
}

} // namespace
} // namespace vela
