#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

class UIRatingStar : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The rating that it stands for.
    Q_PROPERTY(int star MEMBER star NOTIFY starChanged)
    Q_PROPERTY(bool lit MEMBER lit NOTIFY litChanged)

public:
    void ShowRating(int rating);
    Q_INVOKABLE void Click() {
        Guarded([this] { OnClick(star); });
    }

    Event<int> OnClick;

signals:
    void starChanged();
    void litChanged();

private:
    int star = 0;
    bool lit = false;
};

/// The stars inside it choose a rating. One above `openStoreStar` also opens the store's review.
class UIRating : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int initStar MEMBER initStar)
    Q_PROPERTY(int openStoreStar MEMBER openStoreStar)

public:
    Q_INVOKABLE void DoRate();

signals:
    void rated(int rating);

protected:
    void OnFirstFrame() override;

private:
    void OnStartSelect(int rating);

    int initStar = 4;
    int openStoreStar = 4;
    int currentRating = 0;
};

} // namespace zemko
