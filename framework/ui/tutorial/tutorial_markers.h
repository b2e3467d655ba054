#pragma once

// What a screen puts in its layout to take part in tutorials.

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// While it is enabled, it is the target of the listed steps. It fills the item that it marks; one
/// without a size marks its position, with a frame of `focusSize`.
class UITutorialStepFocus : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The button whose click advances the step.
    Q_PROPERTY(QQuickItem* button MEMBER button)
    Q_PROPERTY(QSizeF focusSize MEMBER focusSize)
    Q_PROPERTY(QList<int> tutorialStepIds MEMBER tutorialStepIds)
    /// What the step's instruction must not cover, such as the message that a button belongs to;
    /// the marked item alone when none.
    Q_PROPERTY(QQuickItem* keepClear MEMBER keepClear)

public:
    const QList<int>& StepIds() const { return tutorialStepIds; }

    QQuickItem* button = nullptr;
    QSizeF focusSize{0, 0};
    QList<int> tutorialStepIds;
    QQuickItem* keepClear = nullptr;
    Event<UITutorialStepFocus*> OnDestroyed;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDestroyed(this); }
};

/// Starts a tutorial that has not been played, one frame after it is triggered, or, while its
/// screen is covered by a popup or the boot screen, once it is uncovered.
class UITutorialTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Triggers whenever it is enabled.
    Q_PROPERTY(bool activeOnStart MEMBER activeOnStart)
    Q_PROPERTY(int tutorialId MEMBER tutorialId)

public:
    Q_INVOKABLE void TriggerUpdate();
    /// By default, whether the tutorial that this one depends on has been played.
    virtual bool CheckCondition() const;

    bool activeOnStart = false;
    int tutorialId = -1;

protected:
    void OnEnable() override;

private:
    /// Whether anything is drawn in a layer above this one's, other than the topmost overlay.
    bool Covered() const;
};

/// A layout's reaction to one step.
class TutorialStepHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tutorialStep MEMBER tutorialStep)

public:
    int tutorialStep = -1;

signals:
    void enter();
    void exit();
};

/// Lets the TutorialStepHandlers declared inside it react, while it is enabled.
class TutorialHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QList<TutorialStepHandler*> StepHandlers() const {
        return findChildren<TutorialStepHandler*>(Qt::FindDirectChildrenOnly);
    }
};

} // namespace zemko
