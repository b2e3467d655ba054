#pragma once

#include "framework/core/scene/progressor.h"
#include "platform/engine/scene/property.h"

namespace zemko {

struct AppUpdateRequest;

/// A fill from 0 to 1, with its percentage as text.
class UIProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float percent READ Percent WRITE SetPercent NOTIFY changed)
    /// The immediate SetPercent() fills what is missing instead, except at 0.
    Q_PROPERTY(bool inverse MEMBER inverse)
    Q_PROPERTY(float fill MEMBER fill NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)

public:
    /// What was last asked for, from 0 to 1, even while the fill is still on its way.
    float Percent() const { return percent; }
    /// The text shows the value as it was given.
    void SetPercent(float value);
    /// Moves from the value that was last asked for. An earlier move runs on, and calls back too.
    void SetPercent(float value, float duration, float delay = 0,
                    std::function<void()> callback = {});
    void SetText(const QString& newText) {
        SetProperty(this, text, newText, &UIProgressBar::changed);
    }

signals:
    void changed();

protected:
    void OnCreate() override { SetPercent(percent); }

private:
    void Show(float newFill, float value);

    float percent = 0.5;
    bool inverse = false;
    float fill = 0;
    QString text;
};

/// "3 / 10", over an optional bar.
class UIProgress : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(zemko::UIProgressBar* progressBar MEMBER progressBar)

public:
    void SetText(const QString& newText) {
        SetProperty(this, text, newText, &UIProgress::textChanged);
    }
    /// With a `require` of 0 or less the bar is empty.
    Q_INVOKABLE void SetProgress(qint64 progress, qint64 require, float duration);

signals:
    void textChanged();

private:
    QString text;
    UIProgressBar* progressBar = nullptr;
};

/// Shows the targets of its progressor while an update of the app is being downloaded.
class UIGameUpdateProgressor : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::Progressor* progressor MEMBER progressor)

protected:
    void OnFirstFrame() override;

private:
    void OnUpdateProgress(const AppUpdateRequest& request);

    Progressor* progressor = nullptr;
};

} // namespace zemko
