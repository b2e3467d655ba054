#pragma once

#include "framework/core/scene/progressor.h"

namespace zemko {

/// Holds the boot's status for a label to show. With `useDotAnim`, a TickInterval inside it moves a
/// row of dots after the text.
class BootStatusNode : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString statusEvent MEMBER statusEvent)
    /// The label, which each status message makes visible.
    Q_PROPERTY(QQuickItem* statusText MEMBER statusText)
    Q_PROPERTY(bool useDotAnim MEMBER useDotAnim)
    Q_PROPERTY(QString text MEMBER text NOTIFY shownChanged)
    /// `text` with its dots.
    Q_PROPERTY(QString shownText MEMBER shownText NOTIFY shownChanged)

public:
    /// Takes plain text or a "TXT_" id.
    Q_INVOKABLE void SetStatus(const QString& content);

signals:
    void shownChanged();

protected:
    void OnFirstFrame() override;

private:
    void OnTick();

    QString statusEvent = "bootStatus";
    QQuickItem* statusText = nullptr;
    bool useDotAnim = true;
    int dot = 0;
    QString text;
    QString shownText;
};

/// Moves a progress indicator with the progress that boot steps report.
class BootProgressNode : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString progressEvent MEMBER progressEvent)
    Q_PROPERTY(zemko::Progressor* progressor MEMBER progressor)

protected:
    void OnFirstFrame() override;

private:
    QString progressEvent = "progressUpdate";
    Progressor* progressor = nullptr;
};

/// Lets a control raise a game event. An empty name raises nothing.
class GameEventTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gameEvent MEMBER gameEvent)

public:
    Q_INVOKABLE void Trigger() { Trigger(gameEvent); }
    Q_INVOKABLE void Trigger(const QString& name);

private:
    QString gameEvent;
};

} // namespace zemko
