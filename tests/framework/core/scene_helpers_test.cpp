/*
 * Checks the scene helpers against small QML scenes with known geometry: anchoring, scrolling,
 * jumps, progress bars, billboards and touch input, after a few plain checks of the maths helpers.
 * Most tests load a scene, act on items found by name and compare positions, sizes or a trace of
 * events. Animations and deferred deletions show their result only after Advance, Frames or
 * Eventually has let time pass.
 */
#include "framework/core/scene/game_object_ext.h"
#include "framework/core/scene/math_ext.h"
#include "framework/core/scene/motion_ext.h"
#include "framework/core/scene/rect_transform.h"
#include "framework/core/scene/touch_handler.h"
#include "tests/support/ui_test.h"

#include <QTest>

namespace zemko::test {
namespace {

using SceneHelpersTest = UiTest;

QRectF GeometryOf(const QQuickItem* item) {
    return {item->position(), item->size()};
}

TEST(MathExtTest, Measures) {
    // The rectangle grows about its centre: 10 more in each direction is 5 on every side.
    EXPECT_EQ(RectExt::ScaleSizeBy({0, 0, 10, 10}, 2), QRectF(-5, -5, 20, 20));
    EXPECT_FLOAT_EQ(Vector3Ext::AngleY({}, {1, 0, 1}), 45);
    EXPECT_FLOAT_EQ(Vector2Ext::AngleY({}, {-3, 1}), -90);
    // With the bounds in reverse order, 10 then 0, the last one decides the result.
    EXPECT_EQ(MathExt::Clamp(5, 10, 0), 0);
    // Alpha comes last in the text, unlike in Qt's own #AARRGGBB form. In the short form each
    // digit is doubled, and a text of another length gives transparent black.
    EXPECT_EQ(ColorExt::Parse("#11223344"), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ColorExt::Parse("#1234"), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ColorExt::Parse("#12"), QColor(0, 0, 0, 0));
    EXPECT_TRUE(TypeExt::IsNumericType(QMetaType::fromType<quint16>()));
    EXPECT_FALSE(TypeExt::IsNumericType(QMetaType::fromType<bool>()));
}

TEST_F(SceneHelpersTest, AnchorPresetsHaveYUpAndFollowTheParent) {
    QQuickItem* parent = Load(
        R"(Item { width: 200; height: 100; Item { objectName: "a"; Item { objectName: "b" } } })");
    QQuickItem* item = GameObjectExt::Find(parent, "a");
    // Offsets count upwards, so -5 moves the item down. In the 200 wide parent its left edge is
    // 200 - 5 - 20 = 175 and its top is 5.
    RectTransormExt::TopRight(item, {20, 10}, {-5, -5});
    EXPECT_EQ(GeometryOf(item), QRectF(175, 5, 20, 10));
    RectTransormExt::BottomStretch(item, 30, 4);
    parent->setSize({300, 200});
    // The item was anchored while the parent was 100 high; after the resize its top is 200 - 30 -
    // 4 = 166 and its width is the new 300.
    EXPECT_EQ(GeometryOf(item), QRectF(0, 166, 300, 30));

    TransformExtension::RemoveChild(parent, "a/b");
    // Removal is deferred: the child can still be found until frames have run.
    EXPECT_NE(GameObjectExt::Find(parent, "a/b"), nullptr);
    Frames();
    EXPECT_EQ(GameObjectExt::Find(parent, "a/b"), nullptr);
}

TEST_F(SceneHelpersTest, ScrollsToAnItemAsFarAsTheContentReaches) {
    QQuickItem* view = Load(R"(Flickable { width: 100; height: 100; contentHeight: rows.height
        Column { id: rows; topPadding: 8
            Repeater { model: 10; Item { objectName: "row" + index; width: 100; height: 50 } } } })");
    // The content is 8 + 10 * 50 = 508 high, so a view of 100 can scroll to 408 at most, short of
    // where row9 starts.
    ScrollRectExtensions::SmoothScrollTo(view, "row9", 0);
    EXPECT_EQ(view->property("contentY"), 408);
    ScrollRectExtensions::SmoothScrollTo(view, "row0", 2);
    // This overtakes the two second scroll to row0 that has just begun, and the unknown name after
    // it must not disturb it. Row3 lies at 158, and the scroll ends at 150, leaving the padding of
    // 8 in view.
    ScrollRectExtensions::SmoothScrollTo(view, "row3");
    ScrollRectExtensions::SmoothScrollTo(view, "nothing");
    Advance(3);
    EXPECT_EQ(view->property("contentY"), 150);
}

TEST_F(SceneHelpersTest, AJumpRisesByItsPowerAndLandsOnItsTarget) {
    QQuickItem* item = Load("Item { y: 100 }");
    const Tween jump = PathTweenExt::DOJump3D(item, {40, 100}, 20, 1);
    // In Qt Quick y grows downwards, so the top of the jump is the smallest y, 100 - 20 = 80. It
    // is sampled while polling, hence the tolerance.
    qreal highest = 100;
    ASSERT_TRUE(Eventually([&] {
        highest = std::min(highest, item->y());
        return !jump.IsPlaying();
    }));
    EXPECT_NEAR(highest, 80, 0.2);
    EXPECT_EQ(item->position(), QPointF(40, 100));
}

TEST_F(SceneHelpersTest, AShortBarGetsThinnerAndABillboardStandsUpright) {
    Load(R"(import Vela.Core
        Progressor { value: 0.05; rotation: 30
            OptimizedProgressTargetImage { slideImage: bar; thickness: 10; maxLength: 200; minLength: 20
                Item { id: bar; objectName: "bar" } }
            CameraFacingBillboard { objectName: "sign"; selfFacing: true } })")
        ->setObjectName("progressor");
    // The value asks for a length of 0.05 * 200 = 10, half of minLength, so the thickness is
    // halved to 5 as well. A value above 1 is later held at the full length.
    EXPECT_EQ(Find("bar")->size(), QSizeF(10, 5));
    Find("progressor")->setProperty("value", 7);
    EXPECT_EQ(Find("bar")->size(), QSizeF(200, 10));
    Frames();
    // The sign turns by -30 to cancel the rotation of 30 that it inherits from its parent.
    EXPECT_NEAR(Find("sign")->rotation(), -30, 1e-6);
}

TEST_F(SceneHelpersTest, TellsTapsFromDragsAndLeavesControlsAlone) {
    Load(R"(import Vela.Core
        Item { TouchHandler { objectName: "toy"; width: 100; height: 100; usePlane: true; sensitive: 2 }
               MouseArea { objectName: "control"; width: 20; height: 20 } })");
    auto* handler = Find<TouchHandler>("toy");
    QString trace;
    QPointF moved;
    handler->onTouchBegan.Add(nullptr, [&](const TouchData&) { trace += "began "; });
    handler->onTouchMoved.Add(nullptr,
                              [&](const TouchData& data) { moved += data.deltaTranslation; });
    handler->onTouchEnded.Add(nullptr, [&](const TouchData&) { trace += "ended "; });
    handler->onClick.Add(nullptr, [&](const TouchData&) { trace += "click "; });

    Drag("toy", {120, 0});
    EXPECT_EQ(std::exchange(trace, {}), "began ended ");
    // The drag of 120 is doubled by the sensitivity of 2. It also moved too far to end in a click.
    EXPECT_EQ(moved, QPointF(240, 0));
    // The control lies over the corner of the toy, so this click must leave no trace; the next
    // expectation sees one tap, not two.
    Click("control");
    Click("toy");
    EXPECT_EQ(std::exchange(trace, {}), "began ended click ");

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The touch sequence sends its event when the temporary dies at the end of the statement, so
    // press and release arrive as separate events.
    QTest::touchEvent(Stage::Ins().Window(), screen.get()).press(0, {50, 50});
    QTest::touchEvent(Stage::Ins().Window(), screen.get()).release(0, {50, 50});
    EXPECT_EQ(trace, "began ended click ");
}

} // namespace
} // namespace zemko::test
