#pragma once

// What the outside prompt-search service answers.

#include "app/backend/client/response_code.h"

#include <vector>

namespace vela {

struct LexicaImageData {
    QString id;
    QString promptid;
    int width = 0;
    int height = 0;
    int upscaled_width = 0;
    int upscaled_height = 0;
    QString userid;
};
BOOST_DESCRIBE_STRUCT(LexicaImageData, (),
                      (id, promptid, width, height, upscaled_width, upscaled_height, userid))

using LexicaImage = LexicaImageData;

struct LexicaPromptData {
    QString id;
    QString prompt;
    QString negativePrompt;
    QString timestamp;
    bool grid = false;
    QString seed;
    int c = 0;
    QString model;
    int width = 0;
    int height = 0;
    QString initImage;
    QString initImageStrength;
    bool is_private = false;
    std::vector<LexicaImage> images;
};
BOOST_DESCRIBE_STRUCT(LexicaPromptData, (),
                      (id, prompt, negativePrompt, timestamp, grid, seed, c, model, width, height,
                       initImage, initImageStrength, is_private, images))

struct LexicaResponse {
    std::vector<LexicaImageData> images;
    std::vector<LexicaPromptData> prompts;
};
BOOST_DESCRIBE_STRUCT(LexicaResponse, (), (images, prompts))

} // namespace vela
