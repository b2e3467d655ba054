#pragma once

// What the backend answers about pictures. A picture is an address or Base64 text.

#include "app/backend/client/response_code.h"

#include <QDateTime>

#include <vector>

namespace vela {

/// Names a job that was started.
struct ImageProData {
    QString key;
    QString batchTaskId;
};
BOOST_DESCRIBE_STRUCT(ImageProData, (), (key, batchTaskId))

/// One picture of a job, with its prompt and its addresses from the best to the smallest.
struct ImageDataEnd {
    QString text;
    QString original;
    QString hqPreview;
    QString preview;
};
BOOST_DESCRIBE_STRUCT(ImageDataEnd, (), (text, original, hqPreview, preview))

struct ImageProV3Data {
    /// 22 when it has finished.
    int taskStatus = 0;
    std::vector<ImageDataEnd> images;
};
BOOST_DESCRIBE_STRUCT(ImageProV3Data, (), (taskStatus, images))

struct StableAPIMeta {
    int H = 0;
    int W = 0;
    QString prompt;
    QString init_image;
};
BOOST_DESCRIBE_STRUCT(StableAPIMeta, (), (H, W, prompt, init_image))

struct StableAPIResultData {
    QString status;
    QStringList output;
    StableAPIMeta meta;
};
BOOST_DESCRIBE_STRUCT(StableAPIResultData, (), (status, output, meta))

/// A node below a category.
struct Child {
    QString categoryId;
    qint64 credits = 0;
    QString image;
    QString label;
    std::vector<Child> options;
};
BOOST_DESCRIBE_STRUCT(Child, (), (categoryId, credits, image, label, options))

struct Category {
    QString categoryId;
    std::vector<Child> children;
    qint64 credits = 0;
    QString image;
    QString label;
};
BOOST_DESCRIBE_STRUCT(Category, (), (categoryId, children, credits, image, label))

struct Txt2ImageData {
    QString _id;
    QString userID;
    QString imageData;
    QString imagePrompt;
    QDateTime createDate;
    int __v = 0;
};
BOOST_DESCRIBE_STRUCT(Txt2ImageData, (), (_id, userID, imageData, imagePrompt, createDate, __v))

struct Img2ImageData : Txt2ImageData {
    /// The picture that was uploaded.
    QString imageOrigin;
};
BOOST_DESCRIBE_STRUCT(Img2ImageData, (Txt2ImageData), (imageOrigin))

template <class Entry>
struct HistoryPage {
    std::vector<Entry> docs;
    int totalDocs = 0;
    int totalPages = 0;
    int limit = 0;
    int page = 0;

    BOOST_DESCRIBE_CLASS(HistoryPage, (), (docs, totalDocs, totalPages, limit, page), (), ())
};

struct SearchImagePrompt {
    QString image;
    QString prompt;
};
BOOST_DESCRIBE_STRUCT(SearchImagePrompt, (), (image, prompt))

using ImageProResult = Result<ImageProData>;
using ImageProV3Result = Result<ImageProV3Data>;
using ImageBasicResult = Result<QString>;
using StableAPIResult = Result<StableAPIResultData>;
using TextToImageCategory = Result<std::vector<Category>>;
using Txt2ImageHistoryData = HistoryPage<Txt2ImageData>;
using Img2ImageHistoryData = HistoryPage<Img2ImageData>;
using Txt2ImageHistoryResult = Result<Txt2ImageHistoryData>;
using Img2ImageHistoryResult = Result<Img2ImageHistoryData>;
using SearchImagePromptResult = Result<std::vector<SearchImagePrompt>>;

} // namespace vela
