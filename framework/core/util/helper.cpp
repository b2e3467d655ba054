/*
 * Small independent helpers for rotation, random numbers, hashing, durations, packed floats and
 * nicknames. Two of them keep shared state in services: the generator's four words, which each
 * draw changes, and the list of names. The Packer overloads differ only in how many values they
 * hand to Pack().
 */
#include "framework/core/util/helper.h"

#include "framework/core/util/list_ext.h"
#include "platform/engine/assets.h"

#include <QCryptographicHash>
#include <QTime>

namespace zemko {
namespace {

struct SignedXorshift : Service<SignedXorshift> {
    int x = SharedRandom().Int(INT_MIN, INT_MAX);
    int y = SharedRandom().Int(INT_MIN, 213214454);
    int z = SharedRandom().Int(INT_MIN, 131313212);
    int w = SharedRandom().Int(INT_MIN, 65014874);
};

struct Nicknames : Service<Nicknames> {
    QStringList nameList =
        QString::fromLatin1(Assets::Read("text/nicknames.txt")).split('\n', Qt::SkipEmptyParts);
};

// A float holds whole numbers exactly up to 24 bits, so the values share 24. Each is clamped,
// scaled and truncated: {1, 0.5} gets 12 bits each, giving 4095 and 2047, packed as 4095 + 2047 *
// 4096 = 8388607.
float Pack(std::initializer_list<float> values) {
    const int bits = 24 / static_cast<int>(values.size());
    int packed = 0;
    for (int shift = 0; const float value : values) {
        packed |= static_cast<int>(std::clamp(value, 0.0f, 1.0f) * ((1 << bits) - 1)) << shift;
        shift += bits;
    }
    return static_cast<float>(packed);
}

} // namespace

QQuaternion Helper::Rotate2D(QVector3D start, QVector3D end) {
    const QVector3D way = start - end;
    // The angle is measured from the x axis, hence the 90 degrees taken off for the y axis. Points
    // that coincide count as angle 0.
    const float angle = way.length() < 1e-5f ? 0 : qRadiansToDegrees(std::atan2(way.y(), way.x()));
    return QQuaternion::fromAxisAndAngle(0, 0, 1, angle - 90);
}

int Helper::GetARandomNumber() {
    auto& [x, y, z, w] = SignedXorshift::Ins();
    // The ints are signed, so the right shifts copy the sign bit; unsigned words would give
    // another sequence.
    const int t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    return w = w ^ (w >> 19) ^ t ^ (t >> 8);
}

QString Helper::GenerateSHA256(const QString& name) {
    Log::Info("Generating SHA256 hash");
    return QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
}

QString Helper::ToHourFormat(double seconds) {
    constexpr qint64 kDay = 86400;
    // NaN fails the comparison and becomes 0, and the cap keeps the cast within qint64.
    const auto whole = static_cast<qint64>(seconds > 0 ? std::min(seconds, 1e15) : 0);
    // The format depends on the whole duration, not on the day's remainder, so 86405 gives "1d
    // 00:00:05".
    const QString time =
        QTime(0, 0).addSecs(whole % kDay).toString(whole < 3600 ? "mm:ss" : "HH:mm:ss");
    return whole < kDay ? time : QString("%1d %2").arg(whole / kDay).arg(time);
}

float Packer::ToFloat(float x, float y, float z, float w) {
    return Pack({x, y, z, w});
}

float Packer::ToFloat(QVector4D factor) {
    return Pack({factor.x(), factor.y(), factor.z(), factor.w()});
}

float Packer::ToFloat(float x, float y, float z) {
    return Pack({x, y, z});
}

float Packer::ToFloat(float x, float y) {
    return Pack({x, y});
}

QString FakeName::RandomName() {
    return ListExt::Random(Nicknames::Ins().nameList);
}

} // namespace zemko
