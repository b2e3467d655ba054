#pragma once

#include "framework/core/observer.h"
#include "platform/engine/scene/component.h"

namespace zemko {

class UINotify;

/// What a red dot watches, for one kind of feature.
class NotifyObserver : public IObserver {
public:
    explicit NotifyObserver(UINotify& notify) : notify(notify) {}

    /// Registers with the feature's record, which calls back at once.
    virtual void Register() = 0;

protected:
    /// Shows the dot while something waits to be collected.
    void Show(bool waiting) const;
    UINotify& Notify() const { return notify; }

private:
    UINotify& notify;
};

/// A red dot: shown while the feature it watches has something to collect. It starts watching
/// when it is made and stops when it is destroyed, so that a hidden dot still follows its feature.
class UINotify : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotifyType notify MEMBER notify)
    Q_PROPERTY(int achievementGroupId MEMBER achievementGroupId)
    Q_PROPERTY(int questGroupId MEMBER questGroupId)
    Q_PROPERTY(int shopId MEMBER shopId)
    Q_PROPERTY(int iapGroupId MEMBER iapGroupId)
    Q_PROPERTY(int questId MEMBER questId)

public:
    enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };
    Q_ENUM(NotifyType)

    int achievementGroupId = -1;
    int questGroupId = -1;
    int shopId = -1;
    int iapGroupId = -1;
    int questId = -1;

protected:
    void OnCreate() override;

private:
    NotifyType notify = NotifyType::Achievement;
    std::unique_ptr<NotifyObserver> observer;
};

/// Shows a feature's lock: hides `uiNode` while it is locked (with `hideOnLocked`), shows
/// `lockNode`, and turns its buttons off.
class UIFeatureInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int featureId MEMBER featureId)
    Q_PROPERTY(QQuickItem* uiNode MEMBER uiNode)
    Q_PROPERTY(QQuickItem* lockNode MEMBER lockNode)
    Q_PROPERTY(QList<QQuickItem*> buttons MEMBER buttons)
    Q_PROPERTY(bool hideOnLocked MEMBER hideOnLocked)
    Q_PROPERTY(bool locked MEMBER locked NOTIFY changed)
    Q_PROPERTY(QString lockDescriptionText MEMBER lockDescriptionText NOTIFY changed)

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnFeatureUpdated();

private:
    int featureId = -1;
    QQuickItem* uiNode = nullptr;
    QQuickItem* lockNode = nullptr;
    QList<QQuickItem*> buttons;
    bool hideOnLocked = true;
    bool locked = false;
    QString lockDescriptionText;
    Trackable watching;
};

/// The profile's short id.
class UIProfileID : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString profileId MEMBER profileId NOTIFY changed)

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override { watching.ReleaseOwned(); }

private:
    QString profileId;
    Trackable watching;
};

/// A text attribute of the user, such as the name.
class UIUserAttribute : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int attribute MEMBER attribute)
    Q_PROPERTY(QString target MEMBER target NOTIFY changed)

public:
    void OnNotify(IObservable& record, const QStringList& scopes) override;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int attribute = -1;
    QString target;
};

/// The name of an unlock condition between a prefix and a suffix, which may be ids of texts.
class UIUnlockInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix MEMBER prefix)
    Q_PROPERTY(QString suffix MEMBER suffix)
    Q_PROPERTY(QString target MEMBER target NOTIFY changed)

public:
    Q_INVOKABLE void SetUnlockId(int conditionId);

signals:
    void changed();

private:
    QString prefix;
    QString suffix;
    QString target;
    int shownId = -1;
    QString conditionName;
};

/// Tells the offer triggers that the screen it is on was entered.
class UILocation : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int location MEMBER location)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int location = -1;
};

} // namespace zemko
