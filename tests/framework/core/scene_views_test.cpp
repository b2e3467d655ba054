/*
 * Tests how list containers and the object pool reuse, hide and destroy the views they make. Both
 * fixtures build their scene in OnRuntimeStarted and read it back through a helper, Shown or
 * Copies, that runs frames first so that deferred destruction has taken effect. The tests depend
 * on the order of their calls, since each step starts from the views the step before left behind.
 */
#include "framework/core/scene/list_container.h"
#include "framework/core/scene/pool_system.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

// Stores its data as the object name, which lets Shown read the content of a row as text.
class NameView : public Component, public BaseUIData<QString> {
public:
    void SetData(const QString& name) override { setObjectName(name); }
};

class ListContainerTest : public UiTest {
protected:
    void OnRuntimeStarted() override {
        qmlRegisterType<NameView>("Test", 1, 0, "NameView");
        row = Load("import Vela.Core; import Test\nRow { NameView { visible: false } ViewTemplate "
                   "{ NameView {} } }");
    }

    /// The row's views in order, a hidden one as "-".
    QString Shown() {
        Frames();
        QString names;
        for (const QQuickItem* view : row->childItems())
            names += view->isVisible() ? view->objectName() : "-";
        return names;
    }

    QQuickItem* row;
    UIListContainer<QString, NameView> list;
};

TEST_F(ListContainerTest, ReusesViewsInOrderAndHidesTheSurplus) {
    QString updated;
    // The callback runs once the view has its data, otherwise the names collected here would be
    // empty.
    list.SetList(row, {"a", "b", "c"}, [&](NameView* view) { updated += view->objectName(); });
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(updated, "abc");
    const auto views = list.UIList;

    list.SetList(row, {"x"});
    EXPECT_EQ(Shown(), "x--");
    // The setter takes the place of SetData and gets the index too. This overload leaves List() at
    // the list given before, as checked below.
    list.SetList(row, {"p", "q"}, [](const QString& name, NameView* view, int index) {
        view->setObjectName(name + QString::number(index));
    });
    EXPECT_EQ(Shown(), "p0q1-");
    EXPECT_EQ(list.UIList, views);
    EXPECT_EQ(list.List(), std::vector<QString>{"x"});
}

TEST_F(ListContainerTest, DoesNotReuseViewsThatItDestroyedInTheSameFrame) {
    list.destroyRedundant = true;
    list.SetList(row, {"a", "b", "c"});
    // The three views dropped here are still children of the row when the next list arrives in the
    // same frame, so they must not be picked up again.
    list.SetList(row, {});
    list.SetList(row, {"x", "y"});
    EXPECT_EQ(Shown(), "xy");
    list.SetList(row, {});
    // One hidden view is kept even though redundant ones are destroyed; replacePrefab then lets
    // that one go as well.
    EXPECT_EQ(Shown(), "-");

    const QPointer first = list.UIList.front();
    list.replacePrefab = true;
    list.SetList(row, {"n", "m"});
    EXPECT_EQ(Shown(), "nm");
    EXPECT_TRUE(first.isNull());

    UIBaseListContainer<QString, NameView> own;
    own.container = row;
    own.destroyRedundant = true;
    own.SetList({});
    EXPECT_EQ(Shown(), "");
}

class PoolTest : public UiTest {
protected:
    void OnRuntimeStarted() override {
        scene = Load("import Vela.Core\nItem { ViewTemplate { Item {} } }");
        coin = ViewTemplate::In(scene);
    }

    std::size_t Copies() {
        Frames();
        const auto containers = PoolSystem::Ins().childItems();
        // Counts QObject children, not child items: a copy moved into the scene with setParentItem
        // still belongs to its container and is counted.
        return containers.isEmpty() ? 0 : containers.first()->children().size();
    }

    QQuickItem* scene;
    Prefab coin;
};

TEST_F(PoolTest, MakesBatchesAndTakesBackWhatWasHiddenOrReturned) {
    PoolSystem::SetObject("coin", coin);
    QList<QQuickItem*> out;
    for (int count = 0; count < 5; ++count)
        out.emplaceBack(PoolSystem::RequireObject("coin"))->setParentItem(scene);
    EXPECT_EQ(Copies(), 5u);

    out[3]->setVisible(false);
    // A copy deleted from outside has to drop out of the pool, which leaves four.
    delete out[0];
    EXPECT_EQ(PoolSystem::RequireObject(coin), out[3]);
    EXPECT_TRUE(out[3]->isVisible());
    PoolSystem::ReturnObject(out[1]);
    EXPECT_EQ(PoolSystem::RequireObject(coin), out[1]);
    EXPECT_THROW(PoolSystem::RequireObject(coin, 0), Error);
    // All four remaining copies are in use, so a new batch of five is made: 4 + 5 = 9.
    PoolSystem::RequireObject(coin);
    EXPECT_EQ(Copies(), 9u);

    PoolSystem::Cleanup();
    // Cleanup removes the four idle copies of the last batch and keeps the five in use.
    EXPECT_EQ(Copies(), 5u);
    // The scene owns the template, and with it go its copies, also the one never placed in the
    // scene.
    Component::DestroyNow(scene);
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(PoolTest, ReportsAnUnknownKeyOnceAndAForeignItem) {
    EXPECT_EQ(PoolSystem::RequireObject("Nothing"), nullptr);
    EXPECT_EQ(PoolSystem::RequireObject("Nothing"), nullptr);
    EXPECT_EQ(log.Errors().size(), 2);
    // An item the pool did not make is reported and left as it is, not hidden.
    PoolSystem::ReturnObject(scene);
    EXPECT_TRUE(log.Contains("does not exist in Prefab Object Maps"));
    EXPECT_TRUE(scene->isVisible());
}

} // namespace
} // namespace zemko::test
