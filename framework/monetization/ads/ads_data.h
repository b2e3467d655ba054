#pragma once

#include "framework/core/util/string_ext.h"

#include <QColor>

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(NativeAdsType, SMALL, MEDIUM)

/// In device pixels, from the screen's top-left corner.
struct AdsRect {
    AdsRect() = default;
    AdsRect(float x, float y, float width, float height)
        : width(width), height(height), top(y), left(x), x(x), y(y) {}

    QString ToString() const {
        return StringExt::Format("(x:{0}, y:{1}, width:{2}, height:{3})", x, y, width, height);
    }

    float width = 0;
    float height = 0;
    float top = 0;
    float left = 0;
    float x = 0;
    float y = 0;
};

/// Which native ad to draw, where and how.
struct NativeAdsData {
    NativeAdsType type = NativeAdsType::SMALL;
    AdsRect rect;
    QColor textColor = Qt::white;
    QColor actionColor = Qt::white;
};

} // namespace zemko
