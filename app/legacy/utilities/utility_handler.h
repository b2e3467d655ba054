#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/tween.h"

#include <QColor>
#include <QDateTime>
#include <QPointF>
#include <QRectF>

/// Helpers of the earlier game that nothing calls. Positions are in the stage's coordinates, and
/// "the view" is the stage.
namespace vela::UtilityHandler {

enum class Direction_Define { LEFT, TOP, RIGHT, BOTTOM };
BOOST_DESCRIBE_ENUM(Direction_Define, LEFT, TOP, RIGHT, BOTTOM)
enum class Face_Define { LEFT, TOP, RIGHT, DOWN };
BOOST_DESCRIBE_ENUM(Face_Define, LEFT, TOP, RIGHT, DOWN)

/// The 500 shades of the Material palette, from red to blue grey.
const std::array<QColor, 19>& topColorDesign();

/// The next number of an xorshift generator that seeds itself on first use.
int GetARandomNumber();
/// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
float Round(float value, int digits);

/// The item's position grown to enclose it and every visible item below it.
QRectF GetObjectBound(QQuickItem* item);
Task<> WaitForFrames(int count, std::function<void()> action);
Task<> WaitForSec(double seconds, std::function<void()> action);
/// The point relative to the centre of `canvas`.
QPointF ConvertWorldPositionToScreenPosition(QQuickItem* canvas, QPointF world);
QPointF RectCenterWorldPosition(QQuickItem* rect);
/// Where `from` lies, in the coordinates of `to`.
QPointF ConvertBetweenRects(QQuickItem* from, QQuickItem* to);

/// "1,234,567", whatever the locale.
QString FormatMoneyText(qint64 value);
/// Grouped in the current locale.
QString FormatThousandSeparator(qint64 value);
float ChangeUnitToPixel(float units, float pixelsPerUnit);
QPointF ConvertUnitToPixel(QPointF units, float pixelsPerUnit);

/// Just outside the view on that side; the item's own position for any other value.
QPointF GetOutSideCameraViewPosition(Direction_Define direction, QQuickItem* item);
bool IsOutSideCameraBound(QQuickItem* item, Direction_Define direction);
void MoveIn();
void MoveOut();
/// A curved move through the midpoint moved by `offset`, over `seconds`.
Tween MoveSplineToPosition(QQuickItem* item, QPointF target, float offset,
                           Direction_Define direction, double seconds, QEasingCurve::Type ease,
                           std::function<void()> done);
Tween MoveSplineToTarget(QQuickItem* item, QQuickItem* target, float offset,
                         Direction_Define direction, double seconds, QEasingCurve::Type ease,
                         std::function<void()> done);
Task<> MoveOverSpeed(QQuickItem* item, QPointF end, double speed, std::function<void()> done);
Task<> MoveOverSeconds(QQuickItem* item, QPointF end, double seconds, std::function<void()> done);
QPointF calculatorVecPure(QPointF start, float angle, float force, float time, float weight);

/// A 64-bit id from the device and the present moment.
quint64 GenerateUserId();
/// The two-character sequences \n and \t become a line feed and a tab.
QString FormatStringDelimiter(const QString& text);

void InitLookupChartable();
QChar ToLowerFastIf(QChar c);
QChar ToUpperFastIf(QChar c);
/// Only the 128 codes of ASCII change; every other character passes as it is.
QChar ToLowerFast(QChar c);
QChar ToUpperFast(QChar c);
QString ToLowerFast(const QString& text);
QString ToUpperFast(const QString& text);

/// In Central time, or in UTC where that zone is unknown.
QDateTime GetCurrentUsTime();
QString Base64Encode(const QString& text);
QString Base64Decode(const QString& text);

/// Every T in the scene, hidden ones included.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    return FindInTree<T>(Stage::Ins().Root());
}

template <class Enum>
QString GetEnumName(Enum value) {
    return EnumName(value);
}

/// Throws when there is no value of that name.
template <class Enum>
Enum ToEnum(const QString& name, bool ignoreCase) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto entry) {
        if (QString(entry.name)
                .compare(name, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
            found = entry.value;
    });
    if (!found)
        throw Error("No value " + name);
    return *found;
}

} // namespace vela::UtilityHandler
