#pragma once

#include "framework/core/util/string_ext.h"
#include "platform/base/json.h"
#include "platform/engine/runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zemko {

/// An amount from `min` to `max`, both included. Only Validate() puts the two in order.
struct Range {
    static Range By(float min, float max) { return {min, max}; }

    QString ToString() const { return StringExt::Format("({0}, {1})", min, max); }
    float Length() const { return max - min; }
    bool InRange(float value) const { return min <= value && value <= max; }

    float Random() const { return min == max ? min : SharedRandom().Float(min, max); }
    /// Rounds a draw, ties to even, so each whole-numbered end is half as likely as a number
    /// between.
    int RandomInt() const {
        return static_cast<int>(std::clamp<double>(std::nearbyint(Random()), INT_MIN, INT_MAX));
    }

    void Validate() {
        if (min > max)
            std::swap(min, max);
    }

    /// The length of the overlap.
    float IntersectValue(Range range) const {
        return std::max(0.0f, std::min(max, range.max) - std::max(min, range.min));
    }

    float Lerp(float t) const { return min + std::clamp(t, 0.0f, 1.0f) * Length(); }
    float InverLerp(float value) const {
        return min == max ? 0 : std::clamp((value - min) / Length(), 0.0f, 1.0f);
    }

    bool operator==(const Range&) const = default;

    float min = 0;
    float max = 0;
};

/// [min, max]; a single number is read as both ends.
template <>
struct Json::Codec<Range> {
    static QJsonValue Write(Range range) { return Json::Write(std::pair(range.min, range.max)); }

    static bool Read(const QJsonValue& json, Range& range, Reader& reader) {
        std::pair<float, float> ends;
        if (!reader.Read(json.isArray() ? json : QJsonArray{json, json}, ends))
            return false;
        range = {ends.first, ends.second};
        return true;
    }
};

struct Size {
    Size operator*(float factor) const { return {width * factor, height * factor}; }

    float width = 0;
    float height = 0;
};
BOOST_DESCRIBE_STRUCT(Size, (), (width, height))

} // namespace zemko
