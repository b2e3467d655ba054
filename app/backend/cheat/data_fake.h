#pragma once

#include "app/backend/client/image_answers.h"
#include "framework/core/singleton.h"

namespace vela {

/// The addresses of the sample pictures behind the canned answers. Addresses may use "{local}".
struct DataFakeSettings : SingletonScriptObject<DataFakeSettings> {
    static constexpr auto kAssetName = "DataFake";

    /// Finished pictures, two for each prompt, in the order that the prompts are listed.
    std::vector<ImageDataEnd> imageDatas;
    /// The canned history pages, as the backend would list them.
    std::vector<Txt2ImageData> text2ImgHistory;
    std::vector<Img2ImageData> img2ImgHistory;
};
BOOST_DESCRIBE_STRUCT(DataFakeSettings, (), (imageDatas, text2ImgHistory, img2ImgHistory))

/// Canned backend answers, for the developer switch and for the pictures that a waiting screen
/// shows while a job runs. Every call makes new records; the addresses come resolved.
namespace DataFake {

/// A finished basic job: a picture of 387 by 516 pixels as Base64 text of a PNG file.
ImageBasicResult Text2ImageBasicResult();
/// A started pro job, whose key and task id are "Empty".
ImageProResult GetImageProResult();
/// A finished pro job with the pictures of that prompt.
ImageProV3Result Text2ImageProV3Result(const QString& chat);

/// The pictures whose prompt is exactly `chat`, in table order.
std::vector<ImageDataEnd> GetImageDataEnds(const QString& chat);
/// The whole table.
std::vector<ImageDataEnd> GetImageDataEnds();

/// Ten entries each.
Txt2ImageHistoryResult GetText2ImgHistory();
Img2ImageHistoryResult GetImg2ImgHistory();

} // namespace DataFake
} // namespace vela
