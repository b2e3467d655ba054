#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/prefab.h"
#include "platform/base/error.h"
#include "platform/engine/scene/component.h"

namespace zemko {
namespace detail {

/// Binds a short list to views below one parent. Views are reused in order, and more are made from
/// a template. A long, scrolling list is a model under a ListView instead.
template <class T, class UI>
class ListBinding {
public:
    using Handler = std::function<void(UI*)>;
    using Binder = std::function<void(const T&, UI*, int)>;

    virtual ~ListBinding() = default;

    /// A copy of the list that was last shown through SetData().
    const std::vector<T>& List() const { return shown; }

    /// Has `bind` fill each view, in place of SetData().
    void SetList(QQuickItem* parent, std::vector<T> list, const Binder& bind) {
        if (!Collect(parent))
            return;
        for (int index = 0; index < std::ssize(list); ++index)
            bind(list[index], ViewAt(index, list[index], false), index);
        CheckRedundant(list.size());
    }

    /// The views in display order. Those beyond the list's end are hidden.
    std::vector<QPointer<UI>> UIList;
    /// Surplus views are destroyed instead of hidden.
    bool destroyRedundant = false;
    /// Every element gets a new view, from the template that GetPrefab() picks for it.
    bool replacePrefab = false;

protected:
    explicit ListBinding(std::size_t viewsKept) : viewsKept(viewsKept) {}

    virtual Prefab GetPrefab(const T& /*element*/, int /*index*/) {
        return ViewTemplate::In(listContainer);
    }

    void Show(QQuickItem* parent, std::vector<T> list, const Handler& onUpdated) {
        if (!Collect(parent))
            return;
        shown = list;
        for (int index = 0; index < std::ssize(list); ++index) {
            UI* view = ViewAt(index, list[index], replacePrefab);
            view->SetData(list[index]);
            if (onUpdated)
                onUpdated(view);
        }
        CheckRedundant(list.size());
    }

private:
    bool Collect(QQuickItem* parent) {
        UIList.clear();
        listContainer = parent;
        if (!parent)
            return false;
        std::erase(oldUIList, nullptr);
        for (UI* view : FindInTree<UI>(parent)) {
            if (std::ranges::count(oldUIList, view, &QPointer<UI>::data) == 0)
                UIList.emplace_back(view);
        }
        return true;
    }

    UI* ViewAt(int index, const T& element, bool replace) {
        if (index >= std::ssize(UIList))
            UIList.emplace_back(MakeView(element, index));
        else if (replace)
            Discard(std::exchange(UIList[index], MakeView(element, index)));
        UIList[index]->setVisible(true);
        return UIList[index];
    }

    UI* MakeView(const T& element, int index) {
        QQuickItem* made = GetPrefab(element, index).Instantiate(listContainer);
        if (auto* view = dynamic_cast<UI*>(made))
            return view;
        Component::DestroyNow(made);
        throw Error(QString("The list's template is no ") + UI::staticMetaObject.className());
    }

    void CheckRedundant(std::size_t count) {
        while (destroyRedundant && UIList.size() > std::max(count, viewsKept)) {
            Discard(UIList.back());
            UIList.pop_back();
        }
        for (std::size_t index = count; index < UIList.size(); ++index)
            UIList[index]->setVisible(false);
    }

    void Discard(UI* view) {
        view->setVisible(false);
        oldUIList.emplace_back(view);
        Component::Destroy(view);
    }

    const std::size_t viewsKept;
    std::vector<T> shown;
    QPointer<QQuickItem> listContainer;
    /// They stay in the tree until the end of the frame, and must not be reused meanwhile.
    std::vector<QPointer<UI>> oldUIList;
};

} // namespace detail

/// A list that a screen owns. The screen's layout names the parent, any positioner or layout with a
/// ViewTemplate in it, through a property:
///
///     Q_PROPERTY(QQuickItem* container MEMBER container)
///     UIListContainer<Reward, UIReward> rewards;    // rewards.SetList(container, list);
///
///     container: row
///     Row { id: row; ViewTemplate { UIRewardLayout {} } }
///
/// Views that the layout declares itself are used first. `destroyRedundant` spares the first view.
template <class T, class UI>
class UIListContainer : public detail::ListBinding<T, UI> {
    using Base = detail::ListBinding<T, UI>;

public:
    UIListContainer() : Base(1) {}

    using Base::SetList;
    /// Calls `onUpdated` after each view's SetData(). Without a parent it shows nothing.
    void SetList(QQuickItem* parent, std::vector<T> list,
                 const typename Base::Handler& onUpdated = {}) {
        this->Show(parent, std::move(list), onUpdated);
    }
};

/// The same as a second base of a component, which declares `container` as a property, and
/// `prefab` too unless the container holds a ViewTemplate.
template <class T, class UI>
class UIBaseListContainer : public detail::ListBinding<T, UI> {
    using Base = detail::ListBinding<T, UI>;

public:
    UIBaseListContainer() : Base(0) {}

    using Base::SetList;
    void SetList(std::vector<T> list, const typename Base::Handler& onUpdated = {}) {
        this->Show(container, std::move(list), onUpdated);
    }

    QQuickItem* container = nullptr;
    QQmlComponent* prefab = nullptr;

protected:
    Prefab GetPrefab(const T& element, int index) override {
        return prefab ? Prefab(prefab) : Base::GetPrefab(element, index);
    }
};

} // namespace zemko
