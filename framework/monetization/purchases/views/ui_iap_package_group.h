#pragma once

#include "framework/monetization/purchases/views/ui_iap_package.h"

namespace zemko {

/// Gives every package a new card, from its own template when it has one.
class UIPackageContainer : public UIListContainer<InStorePackagePtr, UIIAPPackage> {
public:
    UIPackageContainer() { replacePrefab = true; }

protected:
    Prefab GetPrefab(const InStorePackagePtr& package, int index) override;
};

/// What the views of an offer group share. One whose group the user does not have shows nothing.
class PackageGroupView : public Component, public IObserver {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int groupId MEMBER groupId)
    /// May be left out. It is hidden for a group that does not rotate.
    Q_PROPERTY(zemko::UICountDownTime* refreshTime MEMBER refreshTime)

protected:
    InStorePackageGroupPtr Group() const;
    void Subscribe();
    void ShowRefreshTime(const InStorePackageGroup& group);

    int groupId = -1;

private:
    UICountDownTime* refreshTime = nullptr;
};

/// One card for each active package of an offer group, rebuilt whenever the group changes.
class UIIAPPackageGroup : public PackageGroupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)
    /// Paid packages come first, then free ones, then those that are sold out.
    Q_PROPERTY(bool statusSort MEMBER statusSort)

public:
    void OnNotify(IObservable& record, const QStringList& scopes) override;

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;
    /// Runs after each rebuild.
    virtual void OnPostUpdatePackages() {}

    UIPackageContainer cards;

private:
    QQuickItem* container = this;
    bool statusSort = false;
};

/// The time until an offer group is renewed. It hides itself for a group that never is.
class UIIAPPackageGroupRefreshTime : public PackageGroupView {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnNotify(IObservable& record, const QStringList& scopes) override;

protected:
    void OnFirstFrame() override;
};

} // namespace zemko
