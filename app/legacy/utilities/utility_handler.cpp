/*
 * Offers free functions for stage geometry, timed moves, random numbers, text formatting and ASCII
 * case mapping. The geometry rests on Position, Centre and PlaceAt, which translate between an
 * item's parent and the stage, so the moves can reckon in stage coordinates. The random generator
 * and the case tables keep their data in one State service, filled on first use. The moves return
 * a Tween or a Task that goes on after the call; the Task ones hold the item through a QPointer
 * and test it again after each wait.
 */
#include "app/legacy/utilities/utility_handler.h"

#include "app/backend/client/game_service.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

namespace vela::UtilityHandler {
namespace {

constexpr int kTableSize = 128;

// Outlives the single calls: the generator's four words carry over from one number to the next,
// and the two tables stay empty until InitLookupChartable fills both.
struct State : Service<State> {
    bool hasSetRandSeed = false;
    qint32 Randx = 0;
    qint32 Randy = 0;
    qint32 Randz = 0;
    qint32 Randw = 0;
    QString _lookupStringL;
    QString _lookupStringU;
};

QQuickItem* View() {
    return Stage::Ins().Root();
}

QPointF Centre(QQuickItem* item) {
    return item->mapToItem(View(), QPointF(item->width() / 2, item->height() / 2));
}

// An item's position is given in its parent's coordinates, so the parent does the mapping; an item
// without a parent is taken to be in stage coordinates already.
QPointF Position(QQuickItem* item) {
    return item->parentItem() ? item->parentItem()->mapToItem(View(), item->position())
                              : item->position();
}

// The inverse of Position: the stage point goes back into the parent's coordinates before it is
// set.
void PlaceAt(QQuickItem* item, QPointF stagePoint) {
    item->setPosition(item->parentItem() ? item->parentItem()->mapFromItem(View(), stagePoint)
                                         : stagePoint);
}

/// Catmull-Rom through p1 and p2, with p0 and p3 as their neighbours.
QPointF CatmullRom(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
    // At t = 0 all but 2 * p1 drops out and the result is p1; at t = 1 the terms add up to 2 * p2,
    // so spans that share a point join without a gap.
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

} // namespace

const std::array<QColor, 19>& topColorDesign() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::array<QColor, 19> colours{
        QColor("#F44336"), QColor("#E91E63"), QColor("#9C27B0"), QColor("#673AB7"),
        QColor("#3F51B5"), QColor("#2196F3"), QColor("#03A9F4"), QColor("#00BCD4"),
        QColor("#009688"), QColor("#4CAF50"), QColor("#8BC34A"), QColor("#CDDC39"),
        QColor("#FFEB3B"), QColor("#FFC107"), QColor("#FF9800"), QColor("#FF5722"),
        QColor("#795548"), QColor("#9E9E9E"), QColor("#607D8B")};
    return colours;
}

int GetARandomNumber() {
    State& state = State::Ins();
    // Randw is left at 0, so the first number depends on Randx alone. An xorshift state of four
    // zeros would give nothing but zeros, hence seeds that start from 1.
    if (!state.hasSetRandSeed) {
        state.Randx = SharedRandom().Int(1, 213214453);
        state.Randy = SharedRandom().Int(1, 131313211);
        state.Randz = SharedRandom().Int(1, 65014873);
        state.hasSetRandSeed = true;
    }
    // Shifts of signed values as the generator was written: left shifts wrap, right ones extend
    // the sign.
    const auto left = [](qint32 value, int bits) {
        return static_cast<qint32>(static_cast<quint32>(value) << bits);
    };
    // With Randx = 1 and Randw = 0, t becomes 1 ^ 2048 = 2049, then 2049 ^ 8 = 2057, which is the
    // result. The words then move down one place, and the new number becomes Randw. Results can be
    // negative.
    qint32 t = state.Randx ^ left(state.Randx, 11);
    t ^= t >> 8;
    const qint32 w = t ^ state.Randw ^ (state.Randw >> 19);
    state.Randx = state.Randy;
    state.Randy = state.Randz;
    state.Randz = state.Randw;
    state.Randw = w;
    return w;
}

float Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    const float scaled = value * scale;
    const float whole = std::trunc(scaled);
    const float fraction = scaled - whole;
    float rounded = 0;
    // Only an exact half in float counts as a tie. Round(2.25, 1) scales to 22.5, whose whole part
    // 22 is even, and gives 2.2; Round(-3.5, 0) has the odd whole part -3 and moves away from zero
    // to -4.
    if (fraction == 0.5f || fraction == -0.5f) {
        const bool odd = std::fmod(whole, 2.0f) != 0;
        rounded = odd ? whole + (scaled > 0 ? 1 : -1) : whole;
    } else {
        rounded = scaled >= 0 ? std::floor(scaled + 0.5f) : std::ceil(scaled - 0.5f);
    }
    return rounded / scale;
}

QRectF GetObjectBound(QQuickItem* item) {
    // QRectF's union ignores a rectangle of zero width and height, so the first visible part
    // replaces this one. It is the result only when no visible part with a size is found.
    QRectF bounds(Position(item), QSizeF(0, 0));
    for (QQuickItem* part : FindInTree<QQuickItem>(item)) {
        if (part->isVisible() && part->width() > 0 && part->height() > 0)
            bounds |= part->mapRectToItem(View(), part->boundingRect());
    }
    return bounds;
}

// A count of zero or less runs the action without waiting. The action may be empty; calling an
// empty std::function would throw.
Task<> WaitForFrames(int count, std::function<void()> action) {
    for (int frame = 0; frame < count; ++frame)
        co_await NextFrame();
    if (action)
        action();
}

Task<> WaitForSec(double seconds, std::function<void()> action) {
    co_await Delay(seconds, TimeBase::Game);
    if (action)
        action();
}

QPointF ConvertWorldPositionToScreenPosition(QQuickItem* canvas, QPointF world) {
    // Moves the origin from the canvas's corner to its centre; y still grows downwards. On an 800
    // by 600 canvas at the stage's origin, (500, 300) becomes (100, 0).
    return canvas->mapFromItem(View(), world) - QPointF(canvas->width() / 2, canvas->height() / 2);
}

QPointF RectCenterWorldPosition(QQuickItem* rect) {
    return Centre(rect);
}

QPointF ConvertBetweenRects(QQuickItem* from, QQuickItem* to) {
    // Measured from centre to centre: two items with the same centre give (0, 0), whatever their
    // sizes.
    return to->mapFromItem(View(), Centre(from)) - QPointF(to->width() / 2, to->height() / 2);
}

QString FormatMoneyText(qint64 value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString FormatThousandSeparator(qint64 value) {
    return QLocale().toString(value);
}

float ChangeUnitToPixel(float units, float pixelsPerUnit) {
    return units * pixelsPerUnit;
}

QPointF ConvertUnitToPixel(QPointF units, float pixelsPerUnit) {
    // Only y loses its sign: (-2, -3) at 100 pixels per unit gives (-200, 300).
    return {units.x() * pixelsPerUnit, std::abs(units.y() * pixelsPerUnit)};
}

QPointF GetOutSideCameraViewPosition(Direction_Define direction, QQuickItem* item) {
    const QRectF view = View()->boundingRect();
    const QRectF bounds = GetObjectBound(item);
    const QPointF at = Position(item);
    // An item's position need not be the centre of its bounds, so the difference is taken off
    // again below. With the view's left edge at 0, an item at x = 100 and bounds from 100 to 140,
    // the offset is 20 and LEFT gives 0 - 20 - 20 = -40, where the bounds just touch the edge from
    // outside.
    const QPointF offset = bounds.center() - at;
    switch (direction) {
    case Direction_Define::LEFT:
        return {view.left() - bounds.width() / 2 - offset.x(), at.y()};
    case Direction_Define::RIGHT:
        return {view.right() + bounds.width() / 2 - offset.x(), at.y()};
    case Direction_Define::TOP:
        return {at.x(), view.top() - bounds.height() / 2 - offset.y()};
    case Direction_Define::BOTTOM:
        return {at.x(), view.bottom() + bounds.height() / 2 - offset.y()};
    }
    return at;
}

bool IsOutSideCameraBound(QQuickItem* item, Direction_Define direction) {
    // The item is outside once it has reached or passed the place where its bounds touch that
    // edge; touching counts as outside.
    const QPointF outside = GetOutSideCameraViewPosition(direction, item);
    const QPointF at = Position(item);
    switch (direction) {
    case Direction_Define::LEFT:
        return outside.x() >= at.x();
    case Direction_Define::TOP:
        return outside.y() >= at.y();
    case Direction_Define::RIGHT:
        return outside.x() <= at.x();
    case Direction_Define::BOTTOM:
        return outside.y() <= at.y();
    }
    return false;
}

void MoveIn() {}

void MoveOut() {}

Tween MoveSplineToPosition(QQuickItem* item, QPointF target, float offset,
                           Direction_Define direction, double seconds, QEasingCurve::Type ease,
                           std::function<void()> done) {
    const QPointF start = Position(item);
    QPointF middle = (start + target) / 2;
    // Sideways directions bend the path in y, the others in x. There the sign follows the travel:
    // with an offset of 50, a move to the left bends by +50 and any other by -50.
    if (direction == Direction_Define::LEFT || direction == Direction_Define::RIGHT)
        middle.ry() += offset;
    else
        middle.rx() += target.x() < start.x() ? offset : -offset;
    // The ends are doubled because the first and last spans also need a neighbour on their outer
    // side.
    const QPointF points[] = {start, start, middle, target, target};
    return Tween::Start(item, {.duration = seconds, .ease = ease, .onComplete = std::move(done)},
                        [item, points](double progress) {
                            // Two spans, start to middle and middle to target.
                            const double along = std::clamp(progress, 0.0, 1.0) * 2;
                            // Progress 0.75 gives along = 1.5, so span 1 at t = 0.5. At progress 1
                            // along is 2, and without the cap the span would read past the five
                            // points.
                            const int span = std::min(static_cast<int>(along), 1);
                            PlaceAt(item,
                                    CatmullRom(points[span], points[span + 1], points[span + 2],
                                               points[span + 3], along - span));
                        });
}

Tween MoveSplineToTarget(QQuickItem* item, QQuickItem* target, float offset,
                         Direction_Define direction, double seconds, QEasingCurve::Type ease,
                         std::function<void()> done) {
    // The target's centre is read once, here; a target that moves later is not followed.
    return MoveSplineToPosition(item, Centre(target), offset, direction, seconds, ease,
                                std::move(done));
}

Task<> MoveOverSpeed(QQuickItem* item, QPointF end, double speed, std::function<void()> done) {
    constexpr double kArrived = 9.9999994e-11;
    const QPointer<QQuickItem> moved = item;
    // Runs once per frame until the item arrives or is destroyed; `done` is called only on
    // arrival. The speed is in stage units per second and has to be positive for an item that is
    // not yet at the end to get there.
    while (moved) {
        co_await EndOfFrame();
        if (!moved)
            co_return;
        const QPointF at = Position(moved);
        const QPointF rest = end - at;
        const double distance = std::hypot(rest.x(), rest.y());
        const double step = speed * Clock::Ins().DeltaTime();
        // Never oversteps: with 10 left and a step of 5 the item moves half the rest, and with 3
        // left it lands on `end`. A distance of 0 takes the first branch too, which avoids
        // dividing by it.
        PlaceAt(moved, distance <= step ? end : at + rest * (step / distance));
        const QPointF left = end - Position(moved);
        // Compares the squared distance, so the item has arrived when it is within about 0.00001
        // of the end. Position is read back from the item for this.
        if (QPointF::dotProduct(left, left) < kArrived) {
            if (done)
                done();
            co_return;
        }
    }
}

Task<> MoveOverSeconds(QQuickItem* item, QPointF end, double seconds, std::function<void()> done) {
    const QPointer<QQuickItem> moved = item;
    const QPointF start = Position(item);
    double elapsed = 0;
    // A duration of zero or less skips the loop, and with it the division, and places the item at
    // the end at once.
    while (moved && elapsed < seconds) {
        co_await EndOfFrame();
        if (!moved)
            co_return;
        const double share = std::clamp(elapsed / seconds, 0.0, 1.0);
        PlaceAt(moved, start + (end - start) * share);
        // Time is added after placing, so the first frame still shows the start. With 1 second and
        // frames of 0.25 the shares are 0, 0.25, 0.5 and 0.75; the loop never reaches 1, and the
        // placement after it completes the move.
        elapsed += Clock::Ins().DeltaTime();
    }
    if (!moved)
        co_return;
    PlaceAt(moved, end);
    if (done)
        done();
}

QPointF calculatorVecPure(QPointF start, float angle, float force, float time, float weight) {
    // The path of a throw with y pointing up: the angle is in radians, and `weight` pulls y down
    // with the square of the time. From (0, 0) with angle 0, force 10, time 2 and weight 1 the
    // result is (20, -2).
    return {start.x() + std::cos(angle) * force * time,
            start.y() + std::sin(angle) * force * time - 0.5f * weight * time * time};
}

quint64 GenerateUserId() {
    // File time: hundreds of nanoseconds since 1601.
    constexpr qint64 kFileTimeAt1970 = 116444736000000000;
    const qint64 fileTime = Clock::Ins().Now().toMSecsSinceEpoch() * 10000 + kFileTimeAt1970;
    const QByteArray digest = QCryptographicHash::hash(
        (GameService::GetUID() + QString::number(fileTime)).toUtf8(), QCryptographicHash::Md5);
    quint64 id = 0;
    // Takes the first eight digest bytes with the lowest first: digest[0] ends up in the low byte.
    // The cast to quint8 keeps a byte above 127 from extending its sign over the bits already
    // gathered.
    for (int index = 7; index >= 0; --index)
        id = (id << 8) | static_cast<quint8>(digest[index]);
    return id;
}

QString FormatStringDelimiter(const QString& text) {
    QString formatted = text;
    return formatted.replace("\\n", "\n").replace("\\t", "\t");
}

void InitLookupChartable() {
    State& state = State::Ins();
    state._lookupStringL.resize(kTableSize);
    state._lookupStringU.resize(kTableSize);
    // Upper and lower case letters lie 32 codes apart in ASCII: 'A' is 65 and 'a' is 97. All other
    // codes map to themselves.
    for (int code = 0; code < kTableSize; ++code) {
        const QChar c(code);
        state._lookupStringL[code] = c >= 'A' && c <= 'Z' ? QChar(code + 32) : c;
        state._lookupStringU[code] = c >= 'a' && c <= 'z' ? QChar(code - 32) : c;
    }
}

QChar ToLowerFastIf(QChar c) {
    return c >= 'A' && c <= 'Z' ? QChar(c.unicode() + 32) : c;
}

QChar ToUpperFastIf(QChar c) {
    return c >= 'a' && c <= 'z' ? QChar(c.unicode() - 32) : c;
}

QChar ToLowerFast(QChar c) {
    if (State::Ins()._lookupStringL.isEmpty())
        InitLookupChartable();
    // The test against the table size has to come before the lookup: é, with code 233, lies beyond
    // the table and is returned unchanged.
    return c.unicode() < kTableSize ? State::Ins()._lookupStringL[c.unicode()] : c;
}

QChar ToUpperFast(QChar c) {
    if (State::Ins()._lookupStringU.isEmpty())
        InitLookupChartable();
    return c.unicode() < kTableSize ? State::Ins()._lookupStringU[c.unicode()] : c;
}

QString ToLowerFast(const QString& text) {
    QString lower = text;
    for (QChar& c : lower)
        c = ToLowerFast(c);
    return lower;
}

QString ToUpperFast(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        c = ToUpperFast(c);
    return upper;
}

QDateTime GetCurrentUsTime() {
    // A named zone rather than a fixed offset, so that daylight saving is followed.
    const QTimeZone central("America/Chicago");
    const QDateTime now = Clock::Ins().Now();
    return central.isValid() ? now.toTimeZone(central) : now.toUTC();
}

QString Base64Encode(const QString& text) {
    // Encodes the UTF-8 bytes, so that text beyond ASCII survives the way back through
    // Base64Decode: "é" becomes "w6k=".
    return text.isEmpty() ? QString() : QString::fromLatin1(text.toUtf8().toBase64());
}

QString Base64Decode(const QString& text) {
    return text.isEmpty() ? QString() : QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

} // namespace vela::UtilityHandler
