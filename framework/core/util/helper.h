#pragma once

#include <QQuaternion>
#include <QString>
#include <QVector4D>

namespace zemko::Helper {

/// The turn about z after which an object's y axis points from `end` towards `start`.
QQuaternion Rotate2D(QVector3D start, QVector3D end);

/// Any int, from a xorshift generator that is seeded once per run.
int GetARandomNumber();

/// 64 upper-case hexadecimal digits.
QString GenerateSHA256(const QString& name);

/// "59:59", "01:00:00" or "1d 02:03:04". Fractions are dropped, and less than nothing is "00:00".
QString ToHourFormat(double seconds);

} // namespace zemko::Helper

/// Packs values from 0 to 1 into the integer part of one float: 6, 8 or 12 bits each, x lowest.
namespace zemko::Packer {

float ToFloat(float x, float y, float z, float w);
float ToFloat(QVector4D factor);
float ToFloat(float x, float y, float z);
float ToFloat(float x, float y);

} // namespace zemko::Packer

namespace zemko::FakeName {

/// A made-up player's nickname.
QString RandomName();

} // namespace zemko::FakeName
